// Preloaded into a Qt program under Wayland (LD_PRELOAD=libzarel-event-thread-hold.so), this holds Qt's
// Wayland event thread back each time it is woken, once armed: the delay a busy machine may give a woken
// thread before it runs, made long and certain.
//
//   ZAREL_HOLD_EVENT_THREAD="spin MS"   the woken thread runs a busy loop for MS milliseconds
//   ZAREL_HOLD_EVENT_THREAD="sleep MS"  the woken thread sleeps MS milliseconds
//
// SIGUSR1 arms it; until then, and without the variable, every call passes straight through.
//
// Qt names its Wayland event threads "WaylandEventThread", which the kernel cuts to 15 characters. The
// main thread wakes such a thread through a condition variable after it has prepared the display's next
// read on the thread's behalf; libwayland's own wait for the other readers of the display also runs on a
// condition variable, and is left alone. The held thread lets go of the mutex while it is held, as a
// woken thread that has not yet run holds none.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdbool.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <time.h>

typedef int (*cond_wait_function)(pthread_cond_t*, pthread_mutex_t*);

static cond_wait_function real_cond_wait;
static pthread_once_t resolved = PTHREAD_ONCE_INIT;

static enum { HOLD_NONE, HOLD_SPIN, HOLD_SLEEP } hold_kind = HOLD_NONE;
static long hold_ms;
static atomic_bool armed;

static void resolve(void) {
    // The current version of the symbol, where the C library keeps older ones beside it.
    real_cond_wait = (cond_wait_function)dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2");
    if (!real_cond_wait)
        real_cond_wait = (cond_wait_function)dlsym(RTLD_NEXT, "pthread_cond_wait");
}

static void arm(int signum) {
    (void)signum;
    atomic_store(&armed, true);
}

__attribute__((constructor)) static void read_settings(void) {
    pthread_once(&resolved, resolve);
    const char* setting = getenv("ZAREL_HOLD_EVENT_THREAD");
    if (!setting)
        return;
    char* end = NULL;
    if (strncmp(setting, "spin ", 5) == 0) {
        hold_kind = HOLD_SPIN;
        hold_ms = strtol(setting + 5, &end, 10);
    } else if (strncmp(setting, "sleep ", 6) == 0) {
        hold_kind = HOLD_SLEEP;
        hold_ms = strtol(setting + 6, &end, 10);
    }
    if (hold_kind == HOLD_NONE || !end || *end != '\0' || hold_ms <= 0) {
        hold_kind = HOLD_NONE;
        return;
    }
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = arm;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, NULL);
}

static bool in_wayland_event_thread(void) {
    char name[16] = "";
    prctl(PR_GET_NAME, name, 0, 0, 0);
    return strcmp(name, "WaylandEventThr") == 0;
}

static bool from_libwayland(const void* caller) {
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname && strstr(info.dli_fname, "libwayland-client");
}

static struct timespec after(const struct timespec* start, long ms) {
    struct timespec end = *start;
    end.tv_sec += ms / 1000;
    end.tv_nsec += (ms % 1000) * 1000000L;
    if (end.tv_nsec >= 1000000000L) {
        end.tv_sec += 1;
        end.tv_nsec -= 1000000000L;
    }
    return end;
}

static bool before(const struct timespec* a, const struct timespec* b) {
    return a->tv_sec < b->tv_sec || (a->tv_sec == b->tv_sec && a->tv_nsec < b->tv_nsec);
}

static void hold(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const struct timespec end = after(&now, hold_ms);
    if (hold_kind == HOLD_SLEEP) {
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, NULL) == EINTR) {
        }
        return;
    }
    while (before(&now, &end))
        clock_gettime(CLOCK_MONOTONIC, &now);
}

int pthread_cond_wait(pthread_cond_t* cond, pthread_mutex_t* mutex) {
    pthread_once(&resolved, resolve);
    const int result = real_cond_wait(cond, mutex);
    if (result == 0 && hold_kind != HOLD_NONE && atomic_load(&armed) && in_wayland_event_thread() &&
        !from_libwayland(__builtin_return_address(0))) {
        pthread_mutex_unlock(mutex);
        hold();
        pthread_mutex_lock(mutex);
    }
    return result;
}
