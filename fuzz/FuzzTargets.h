#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets, shared by the libFuzzer executables and by the replay test that
// make test runs with the ordinary compiler. Each body feeds one input to a reader and lets only the
// reader's own errors (host::Exception) pass; anything else (another exception, a crash, a sanitizer
// report) is a finding. So is an error text longer than a screen's worth, and a window read larger
// than the reader allows (both raise std::logic_error).
namespace fuzzing {

// Once per process, after the QApplication exists: the host's classes and font, the roots the form
// reader may be asked to fill, and a quiet Qt message handler.
void initialise();

// Parses the input, as UTF-8 text, as a stored form description (without creating anything).
// Answers the parser's error message, or an empty string.
QString parseForm(const std::uint8_t* data, std::size_t size);

// Reads the input, as UTF-8 text, as a stored form description into a fresh root of the class it
// names; a window that was read is shown and painted, so that its resizes, alignment and painting
// run on the values read. Then destroys the root. Answers the reader's error message, or an empty
// string when the description was read.
QString readForm(const std::uint8_t* data, std::size_t size);

// Reads the input as a stored visual style. Answers the reader's error message, or an empty string.
QString readStyle(const std::uint8_t* data, std::size_t size);

// The seed files of each target, under the source tree's resources/ (the program's own descriptions
// and style) or fuzz/seeds/ (extreme values, very long names; the readers may refuse them).
QStringList formSeeds(const QString& resourcesDir);
QStringList styleSeeds(const QString& resourcesDir);

} // namespace fuzzing
