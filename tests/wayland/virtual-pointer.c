/*
 * A pointer for a headless wlroots compositor (sway), whose seat has no input device of its own.
 *
 *   virtual-pointer [--extent WxH] [COMMAND ...]
 *
 * Creates a virtual pointer on the compositor's first seat and runs the commands given as
 * arguments, then exits; with no command it reads one command a line from stdin until end of
 * input. Commands:
 *
 *   move X Y         put the pointer at X, Y in output coordinates (absolute motion)
 *   by DX DY         move the pointer by DX, DY (relative motion)
 *   press [BUTTON]   press a button: left (default), right, middle or a Linux button code
 *   release [BUTTON] release it
 *   click [BUTTON]   press and release
 *   scroll DY        turn the vertical wheel by DY (positive scrolls down)
 *   sync             only wait until the compositor has handled everything sent so far
 *
 * Every event ends with a frame, and every command with a round trip: once a command's "ok"
 * line is printed, the compositor has handled it and sent the resulting wl_pointer events to the
 * window under the pointer. On start the client prints "ready WxH" (the extent absolute motion is
 * given in: the size of the first output unless --extent says otherwise).
 *
 * The pointer device lives as long as this process: when it exits, the seat loses its pointer
 * again. Keep one process running (commands on stdin) to keep a pointer on the seat.
 */
#define _POSIX_C_SOURCE 200809L

#include <wayland-client.h>

#include <errno.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/*
 * The compositor's virtual-pointer protocol, written from its public description. The manager
 * (global "zwlr_virtual_pointer_manager_v1") creates a pointer from an optional seat (request 0),
 * is destroyed by request 1 and, from version 2, creates a pointer bound to an output (request 2).
 * The pointer ("zwlr_virtual_pointer_v1") has no events; its requests mirror wl_pointer's events
 * and the order of this table is their wire opcodes.
 */
enum {
    MANAGER_CREATE_VIRTUAL_POINTER = 0,
    MANAGER_DESTROY = 1,
};
enum {
    POINTER_MOTION = 0,          /* time, dx, dy (fixed, compositor space) */
    POINTER_MOTION_ABSOLUTE = 1, /* time, x, y, x_extent, y_extent */
    POINTER_BUTTON = 2,          /* time, button, state (wl_pointer.button_state) */
    POINTER_AXIS = 3,            /* time, axis (wl_pointer.axis), value (fixed) */
    POINTER_FRAME = 4,
    POINTER_AXIS_SOURCE = 5,
    POINTER_AXIS_STOP = 6,
    POINTER_AXIS_DISCRETE = 7,
    POINTER_DESTROY = 8,
};

static const struct wl_interface vp_pointer_interface;

static const struct wl_interface* vp_types[] = {
    /* plain arguments */
    NULL,
    NULL,
    NULL,
    NULL,
    NULL,
    /* create_virtual_pointer: seat (nullable), new pointer */
    &wl_seat_interface,
    &vp_pointer_interface,
    /* create_virtual_pointer_with_output: seat, output (both nullable), new pointer */
    &wl_seat_interface,
    &wl_output_interface,
    &vp_pointer_interface,
};

static const struct wl_message vp_manager_requests[] = {
    {"create_virtual_pointer", "?on", vp_types + 5},
    {"destroy", "", vp_types},
    {"create_virtual_pointer_with_output", "2?o?on", vp_types + 7},
};

static const struct wl_interface vp_manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 2, 3, vp_manager_requests, 0, NULL,
};

static const struct wl_message vp_pointer_requests[] = {
    {"motion", "uff", vp_types},   {"motion_absolute", "uuuuu", vp_types},
    {"button", "uuu", vp_types},   {"axis", "uuf", vp_types},
    {"frame", "", vp_types},       {"axis_source", "u", vp_types},
    {"axis_stop", "uu", vp_types}, {"axis_discrete", "uufi", vp_types},
    {"destroy", "", vp_types},
};

static const struct wl_interface vp_pointer_interface = {
    "zwlr_virtual_pointer_v1", 2, 9, vp_pointer_requests, 0, NULL,
};

/* Linux input button codes (linux/input-event-codes.h), spelled out to need no kernel headers. */
enum { BTN_LEFT_CODE = 0x110, BTN_RIGHT_CODE = 0x111, BTN_MIDDLE_CODE = 0x112 };

struct client {
    struct wl_display* display;
    struct wl_seat* seat;
    struct wl_output* output;
    struct wl_proxy* manager;
    struct wl_proxy* pointer;
    uint32_t manager_version;
    int32_t output_width, output_height;
    uint32_t extent_width, extent_height;
};

static void die(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("virtual-pointer: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    exit(1);
}

/* Timestamps only need to rise; the compositor passes them on to clients as they are. */
static uint32_t now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)((uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u);
}

static void output_geometry(void* data, struct wl_output* output, int32_t x, int32_t y, int32_t pw,
                            int32_t ph, int32_t subpixel, const char* make, const char* model,
                            int32_t transform) {
    (void)data, (void)output, (void)x, (void)y, (void)pw, (void)ph, (void)subpixel, (void)make, (void)model,
        (void)transform;
}

static void output_mode(void* data, struct wl_output* output, uint32_t flags, int32_t width, int32_t height,
                        int32_t refresh) {
    (void)output, (void)refresh;
    struct client* c = data;
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        c->output_width = width;
        c->output_height = height;
    }
}

static const struct wl_output_listener output_listener = {
    .geometry = output_geometry,
    .mode = output_mode,
};

static void registry_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                            uint32_t version) {
    struct client* c = data;
    if (!c->seat && strcmp(interface, wl_seat_interface.name) == 0) {
        c->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (!c->output && strcmp(interface, wl_output_interface.name) == 0) {
        c->output = wl_registry_bind(registry, name, &wl_output_interface, 1);
        wl_output_add_listener(c->output, &output_listener, c);
    } else if (!c->manager && strcmp(interface, vp_manager_interface.name) == 0) {
        c->manager_version = version < 2 ? version : 2;
        c->manager = wl_registry_bind(registry, name, &vp_manager_interface, c->manager_version);
    }
}

static void registry_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {
    .global = registry_global,
    .global_remove = registry_global_remove,
};

static void roundtrip(struct client* c) {
    if (wl_display_roundtrip(c->display) < 0) {
        int error = wl_display_get_error(c->display);
        uint32_t id = 0;
        const struct wl_interface* iface = NULL;
        uint32_t code = wl_display_get_protocol_error(c->display, &iface, &id);
        if (iface)
            die("protocol error %u on %s@%u", code, iface->name, id);
        die("lost the compositor: %s", strerror(error));
    }
}

static void pointer_request(struct client* c, uint32_t opcode, ...) {
    /* Every request here has at most five plain arguments. */
    va_list args;
    va_start(args, opcode);
    union wl_argument a[5];
    const char* signature = vp_pointer_requests[opcode].signature;
    for (size_t i = 0; signature[i]; ++i) {
        if (signature[i] == 'f')
            a[i].f = va_arg(args, wl_fixed_t);
        else if (signature[i] == 'i')
            a[i].i = va_arg(args, int32_t);
        else
            a[i].u = va_arg(args, uint32_t);
    }
    va_end(args);
    wl_proxy_marshal_array_flags(c->pointer, opcode, NULL, wl_proxy_get_version(c->pointer), 0, a);
}

/* The compositor delivers an event only with the frame that closes it. */
static void frame(struct client* c) {
    pointer_request(c, POINTER_FRAME);
}

static uint32_t parse_button(const char* word) {
    if (!word || strcmp(word, "left") == 0)
        return BTN_LEFT_CODE;
    if (strcmp(word, "right") == 0)
        return BTN_RIGHT_CODE;
    if (strcmp(word, "middle") == 0)
        return BTN_MIDDLE_CODE;
    char* end;
    errno = 0;
    unsigned long code = strtoul(word, &end, 0);
    if (errno || *end || code == 0 || code > 0x2ff)
        return 0;
    return (uint32_t)code;
}

static int parse_int(const char* word, long* value) {
    if (!word)
        return 0;
    char* end;
    errno = 0;
    *value = strtol(word, &end, 10);
    return !errno && *word && !*end;
}

static void button(struct client* c, uint32_t code, int pressed) {
    pointer_request(c, POINTER_BUTTON, now_ms(), code,
                    (uint32_t)(pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED));
    frame(c);
    roundtrip(c);
}

/* Runs one command of `argc` words; returns an error message, or NULL when it was carried out. */
static const char* run(struct client* c, int argc, char** argv) {
    const char* verb = argv[0];
    if (strcmp(verb, "move") == 0) {
        long x, y;
        if (argc != 3 || !parse_int(argv[1], &x) || !parse_int(argv[2], &y))
            return "usage: move X Y";
        if (x < 0 || y < 0 || x > (long)c->extent_width || y > (long)c->extent_height)
            return "move: X Y outside the extent";
        pointer_request(c, POINTER_MOTION_ABSOLUTE, now_ms(), (uint32_t)x, (uint32_t)y, c->extent_width,
                        c->extent_height);
        frame(c);
        roundtrip(c);
    } else if (strcmp(verb, "by") == 0) {
        long dx, dy;
        if (argc != 3 || !parse_int(argv[1], &dx) || !parse_int(argv[2], &dy))
            return "usage: by DX DY";
        pointer_request(c, POINTER_MOTION, now_ms(), wl_fixed_from_int((int)dx), wl_fixed_from_int((int)dy));
        frame(c);
        roundtrip(c);
    } else if (strcmp(verb, "press") == 0 || strcmp(verb, "release") == 0 || strcmp(verb, "click") == 0) {
        if (argc > 2)
            return "usage: press|release|click [left|right|middle|CODE]";
        uint32_t code = parse_button(argc > 1 ? argv[1] : NULL);
        if (!code)
            return "press|release|click: unknown button";
        if (verb[0] != 'r')
            button(c, code, 1);
        if (verb[0] != 'p')
            button(c, code, 0);
    } else if (strcmp(verb, "scroll") == 0) {
        long dy;
        if (argc != 2 || !parse_int(argv[1], &dy))
            return "usage: scroll DY";
        pointer_request(c, POINTER_AXIS_SOURCE, (uint32_t)WL_POINTER_AXIS_SOURCE_WHEEL);
        pointer_request(c, POINTER_AXIS_DISCRETE, now_ms(), (uint32_t)WL_POINTER_AXIS_VERTICAL_SCROLL,
                        wl_fixed_from_int((int)(dy * 15)), (int32_t)dy);
        frame(c);
        roundtrip(c);
    } else if (strcmp(verb, "sync") == 0) {
        if (argc != 1)
            return "usage: sync";
        roundtrip(c);
    } else {
        return "unknown command";
    }
    return NULL;
}

/* How many words each command takes after its verb when given as arguments. */
static int arity(const char* verb, const char* next) {
    if (strcmp(verb, "move") == 0 || strcmp(verb, "by") == 0)
        return 2;
    if (strcmp(verb, "scroll") == 0)
        return 1;
    if (strcmp(verb, "press") == 0 || strcmp(verb, "release") == 0 || strcmp(verb, "click") == 0)
        return next && parse_button(next) ? 1 : 0;
    return 0;
}

int main(int argc, char** argv) {
    struct client c = {0};
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "--extent") == 0) {
        if (sscanf(argv[2], "%ux%u", &c.extent_width, &c.extent_height) != 2 || !c.extent_width ||
            !c.extent_height)
            die("--extent wants WxH, not '%s'", argv[2]);
        first = 3;
    } else if (argc > 1 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0)) {
        puts("usage: virtual-pointer [--extent WxH] [move X Y | by DX DY | press|release|click [BUTTON]"
             " | scroll DY | sync] ...");
        return 0;
    }

    c.display = wl_display_connect(NULL);
    if (!c.display)
        die("cannot connect to the Wayland display (WAYLAND_DISPLAY=%s)",
            getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "");
    struct wl_registry* registry = wl_display_get_registry(c.display);
    wl_registry_add_listener(registry, &registry_listener, &c);
    roundtrip(&c); /* the globals */
    roundtrip(&c); /* the output's mode */
    if (!c.manager)
        die("the compositor offers no %s", vp_manager_interface.name);
    if (!c.extent_width) {
        if (c.output_width <= 0 || c.output_height <= 0)
            die("no output size known: pass --extent WxH");
        c.extent_width = (uint32_t)c.output_width;
        c.extent_height = (uint32_t)c.output_height;
    }

    c.pointer = wl_proxy_marshal_flags(c.manager, MANAGER_CREATE_VIRTUAL_POINTER, &vp_pointer_interface,
                                       c.manager_version, 0, c.seat, NULL);
    roundtrip(&c);
    printf("ready %ux%u\n", c.extent_width, c.extent_height);
    fflush(stdout);

    int status = 0;
    if (first < argc) {
        for (int i = first; i < argc;) {
            int n = 1 + arity(argv[i], i + 1 < argc ? argv[i + 1] : NULL);
            if (i + n > argc)
                n = argc - i;
            const char* error = run(&c, n, argv + i);
            if (error)
                die("%s (at '%s')", error, argv[i]);
            i += n;
        }
    } else {
        char* line = NULL;
        size_t size = 0;
        while (getline(&line, &size, stdin) >= 0) {
            char* words[8];
            int n = 0;
            for (char* w = strtok(line, " \t\r\n"); w && n < 8; w = strtok(NULL, " \t\r\n"))
                words[n++] = w;
            if (n == 0 || words[0][0] == '#')
                continue;
            const char* error = run(&c, n, words);
            if (error) {
                /* A driver reading our answers must not hang on a mistyped command. */
                printf("error %s\n", error);
                status = 1;
            } else {
                printf("ok\n");
            }
            fflush(stdout);
        }
        free(line);
    }

    wl_proxy_marshal_flags(c.pointer, POINTER_DESTROY, NULL, wl_proxy_get_version(c.pointer),
                           WL_MARSHAL_FLAG_DESTROY);
    wl_proxy_marshal_flags(c.manager, MANAGER_DESTROY, NULL, wl_proxy_get_version(c.manager),
                           WL_MARSHAL_FLAG_DESTROY);
    roundtrip(&c);
    wl_display_disconnect(c.display);
    return status;
}
