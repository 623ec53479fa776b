#pragma once

#include "platform/arx/CommandLine.h"
#include "platform/base/FixedText.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <ostream>

/// The path of a file of the repository, of tests/fixtures/, and of artefacts/ in the build folder.
QString sourcePath(const QString& name);
QString fixturePath(const QString& name);
QString artefactPath(const QString& name);

/// Both fail the test when the file cannot be opened. writeFile() creates the folders it needs.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

/// Runs one of the programs that check our results and returns its standard output.
/// Fails the test unless the program exits with 0.
QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// Points HOME and the XDG folders at an empty temporary folder for the rest of the process, and makes
/// requests to any host but 127.0.0.1 fail at a dead proxy. Every test program starts with one.
class TemporaryHome : public QTemporaryDir {
public:
    TemporaryHome();
};

/// Switches the process to a locale with a decimal comma while it lives.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();

private:
    std::string previous_;
};

/// Makes every write beyond a file size fail while it lives, as a full disk would, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();

private:
    std::uint64_t previous_;
};

/// Makes the permission bits of files hold while it lives, also for root, who may otherwise open a read-only
/// file for writing: the calling thread sets aside its power to override them, and takes it up again at the
/// end. A thread without that power is not changed.
class FilePermissionsHold {
public:
    FilePermissionsHold();
    ~FilePermissionsHold();
    Q_DISABLE_COPY_MOVE(FilePermissionsHold)

private:
    std::uint32_t previous_[2];
};

/// Fails the test for every warning that Qt, a model tester for one, prints while it lives.
class NoQtWarnings {
public:
    NoQtWarnings();
    ~NoQtWarnings();
};

/// Collects what is printed on the host's command line while it lives.
struct CapturedCommandLine {
    QString text;
    CommandLineSink sink{[this](const QString& printed) { text += printed; }};
};

/// Expected file content, packed by hand at explicit offsets and sharing no code with the serialisers.
struct PackedBytes {
    QByteArray bytes;

    explicit PackedBytes(qsizetype size) : bytes(size, '\0') {}

    PackedBytes& u8(qsizetype offset, std::uint8_t value) { return pack(offset, value, 1); }
    PackedBytes& i16(qsizetype offset, std::int16_t value) { return pack(offset, std::uint16_t(value), 2); }
    PackedBytes& i32(qsizetype offset, std::int32_t value) { return pack(offset, std::uint32_t(value), 4); }
    PackedBytes& f64(qsizetype offset, double value)
    {
        return pack(offset, std::bit_cast<std::uint64_t>(value), 8);
    }
    PackedBytes& wide(qsizetype offset, std::u16string_view text);
    PackedBytes& narrow(qsizetype offset, std::string_view text);

private:
    PackedBytes& pack(qsizetype offset, std::uint64_t value, int size);
};

/// Compares two files' contents and names the first offset at which they differ.
testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected);

// Readable values in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

template <class Char, std::size_t N>
void PrintTo(const BasicFixedText<Char, N>& text, std::ostream* out)
{
    PrintTo(text.toQString(), out);
}
