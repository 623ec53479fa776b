/*
 * Holds the helpers that the test programs share: files and outside tools, temporary changes to
 * the process, hand-packed bytes and readable failure messages. The guard classes save a setting
 * in their constructor and put it back in their destructor, so their scope is the span of the
 * change. TemporaryHome is the exception: its environment stays changed, and main() sets it up
 * before the application object exists.
 */
#include "tests/support/TestSupport.h"

#include "tests/support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <array>

#include <clocale>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void makeParentFolder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

std::uint64_t exchangeFileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard limit stays, so even a process without privileges can
    // raise the soft one again.
    const std::uint64_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

/// The effective capabilities of the calling thread, in two words.
std::array<__user_cap_data_struct, 2> threadCapabilities(__user_cap_header_struct& header)
{
    // Version 3 spreads the capabilities over two 32-bit words, and process id 0 means the calling
    // thread.
    header = {_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};
    syscall(SYS_capget, &header, data.data());
    return data;
}

void setEffectiveCapabilities(const std::uint32_t (&effective)[2])
{
    __user_cap_header_struct header{};
    // capset() writes the permitted and inheritable sets as well, so they are read first and
    // handed back unchanged.
    std::array<__user_cap_data_struct, 2> data = threadCapabilities(header);
    data[0].effective = effective[0];
    data[1].effective = effective[1];
    syscall(SYS_capset, &header, data.data());
}

} // namespace

QString sourcePath(const QString& name)
{
    return QDir(SOURCE_DIR).filePath(name);
}

QString fixturePath(const QString& name)
{
    return sourcePath("tests/fixtures/" + name);
}

QString artefactPath(const QString& name)
{
    const QString path = QDir(BUILD_DIR "/artefacts").filePath(name);
    makeParentFolder(path);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    // After a failed open this is empty, and the test goes on with the failure recorded.
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    makeParentFolder(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Lets a program that reads its input to the end finish.
    process.closeWriteChannel();
    // False when the program did not start as well as after 90 seconds; the error string in the
    // message tells which.
    const bool finished = process.waitForFinished(90'000);
    const QByteArray output = process.readAllStandardOutput();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program + ' ' + arguments.join(' ')) << " failed"
                      << (finished ? "" : qPrintable(": " + process.errorString())) << '\n'
                      << output.constData() << process.readAllStandardError().constData();
    }
    return output;
}

TemporaryHome::TemporaryHome()
{
    qputenv("HOME", QFile::encodeName(path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path()));
    // Exempts the loopback address from the dead proxy set next, so that LoopbackHttpServer is
    // reached directly.
    qputenv("no_proxy", "127.0.0.1");
    for (const char* name : {"http_proxy", "https_proxy"})
        qputenv(name, LoopbackHttpServer::refusingUrl().toLatin1());
    // Without these variables the XDG folders default to places below HOME, which is now the
    // temporary folder.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
}

// A null locale only asks for the current one. The name is copied, since a later setlocale() may
// overwrite the string it returned.
DecimalCommaLocale::DecimalCommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr))
{
    // glibc searches this folder while it loads a locale, so the variable is needed for the next
    // call alone.
    qputenv("LOCPATH", BUILD_DIR "/test-locales");
    EXPECT_TRUE(std::setlocale(LC_NUMERIC, "es_ES.UTF-8"));
    qunsetenv("LOCPATH");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

DecimalCommaLocale::~DecimalCommaLocale()
{
    std::setlocale(LC_NUMERIC, previous_.c_str());
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : previous_(exchangeFileSizeLimit(bytes))
{
    // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, which
    // the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    exchangeFileSizeLimit(previous_);
}

FilePermissionsHold::FilePermissionsHold()
{
    __user_cap_header_struct header{};
    const std::array<__user_cap_data_struct, 2> data = threadCapabilities(header);
    previous_[0] = data[0].effective;
    previous_[1] = data[1].effective;
    // Both capabilities lie in the first word, as bits 1 and 2, so the mask is 6 and the second
    // word passes through. Only the effective set loses them; the permitted set keeps them, which
    // allows the destructor to restore them. Capabilities belong to a thread, so the object must
    // end on the thread that made it.
    constexpr std::uint32_t overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    setEffectiveCapabilities({previous_[0] & ~overrides, previous_[1]});
}

FilePermissionsHold::~FilePermissionsHold()
{
    setEffectiveCapabilities(previous_);
}

PackedBytes& PackedBytes::pack(qsizetype offset, std::uint64_t value, int size)
{
    // Lowest byte first on any machine: 0x1234 in two bytes becomes 34 12. The array does not
    // grow, so offset + size must stay within the size given at construction.
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
    return *this;
}

PackedBytes& PackedBytes::wide(qsizetype offset, std::u16string_view text)
{
    for (const char16_t unit : text)
        pack(std::exchange(offset, offset + 2), unit, 2);
    // Passes the old offset and moves on by 2: "ab" at offset 10 fills 10 to 13. No terminator is
    // written; bytes not packed stay zero.
    return *this;
}

PackedBytes& PackedBytes::narrow(qsizetype offset, std::string_view text)
{
    for (const char unit : text)
        bytes[offset++] = unit;
    return *this;
}

testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    // When one content is the beginning of the other, this is the shorter length: 5 bytes against
    // 8 gives offset 5, with nothing shown for the actual side.
    const qsizetype offset = std::ranges::mismatch(actual, expected).in1 - actual.begin();
    return testing::AssertionFailure()
           << actual.size() << " bytes against " << expected.size() << " expected; at offset " << offset
           << ": " << actual.mid(offset, 8).toHex(' ').constData() << " against "
           << expected.mid(offset, 8).toHex(' ').constData();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << qUtf8Printable(text) << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace {

// A Qt message handler is a plain function without an object, so the previous one is kept here.
// The single slot allows one NoQtWarnings at a time.
QtMessageHandler handlerBeforeNoQtWarnings = nullptr;

void failOnQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages are no failure and go on to the previous handler.
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ADD_FAILURE() << qPrintable(message);
    else if (handlerBeforeNoQtWarnings)
        handlerBeforeNoQtWarnings(type, context, message);
}

} // namespace

NoQtWarnings::NoQtWarnings()
{
    handlerBeforeNoQtWarnings = qInstallMessageHandler(failOnQtWarning);
}

NoQtWarnings::~NoQtWarnings()
{
    qInstallMessageHandler(handlerBeforeNoQtWarnings);
}
