/*
 * Performs blocking GET requests with curl's multi interface. download() and get() each supply a
 * sink for the body, and fetch() creates one Transfer per attempt and runs it to its end. During
 * run(), curl's callbacks record signs of life and pass the body through accept() to the sink;
 * outcome() then turns the end of the transfer into an HttpResult. The multi handle belongs to the
 * client and outlives the transfers, so later calls can reuse its connections.
 */
#include "platform/net/HttpClient.h"

#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>

#include <dlfcn.h>

namespace {

using Clock = std::chrono::steady_clock;

// Other success codes, such as 204 or 206, count as BadStatus too.
constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 5;
// Applied to redirects as well, so an answer cannot lead on to a file or ftp address.
constexpr const char* kSchemes = "http,https";

// RTLD_NOLOAD loads nothing new: the call just marks the library already in memory as never to be
// unloaded.
CURLcode initialiseCurl()
{
    // An abandoned name look-up ends in curl's code, perhaps after our module has been unloaded.
    dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResult tooLarge()
{
    return {HttpError::TooLarge, "The answer is too large"};
}

// The grouping also decides about retries: fetch() repeats only after Unreachable and TimedOut.
HttpError errorOf(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpError::BadAddress;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpError::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::TimedOut;
    default:
        return HttpError::Interrupted;
    }
}

} // namespace

/// The multi handle owns the open connections, and lets us wait with our own limit and be woken.
struct HttpClient::Session {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

/// One attempt at one address.
class HttpClient::Transfer {
public:
    // `options` and `sink` are kept by reference and must outlive the transfer. The strings may be
    // temporaries, because curl copies them.
    Transfer(CURLM* multi, const HttpOptions& options, const QString& url, const Sink& sink)
        : multi_(multi), options_(options), sink_(sink)
    {
        set(CURLOPT_URL, QUrl(url).toEncoded().constData());
        set(CURLOPT_USERAGENT, qUtf8Printable(options.userAgent));
        set(CURLOPT_PROTOCOLS_STR, kSchemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        // Or a time-out or a cancellation would wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, long(options.transferTimeout.count()));
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
        set(CURLOPT_PREREQFUNCTION, &onConnected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_HEADERFUNCTION, &onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, this);
        // Comes last, when all options are set; from here on curl_multi_perform() drives the
        // transfer.
        curl_multi_add_handle(multi_, easy_.get());
    }

    // The handle must leave the multi handle before easy_ frees it, and a destructor's body runs
    // before its members are destroyed. After a cancellation this also abandons the unfinished
    // transfer.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool connected() const { return connected_; }

    HttpResult run(const std::stop_token& stop)
    {
        // Wakes curl_multi_poll() from the thread that requests the stop; without it a
        // cancellation would be noticed only when the poll returns. If the stop came earlier, the
        // loop does not start at all.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK)
                return {HttpError::Interrupted, curl_multi_strerror(code)};
            // The handle carries one transfer at a time, so a message found here belongs to this
            // one.
            if (const CURLMsg* done = curl_multi_info_read(multi_, &count))
                return outcome(done->data.result);

            // curl's own idle limit counts whole seconds of an averaged speed, so silence is timed here.
            const auto silence = connected_ ? Clock::now() - lastHeard_ : Clock::duration::zero();
            // Rounded up, so that a remainder of 0.4 ms waits for 1 ms instead of counting as a
            // time-out. Before the connection stands the silence is zero, and curl's own connect
            // limit applies.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(options_.receiveTimeout - silence);
            if (left.count() <= 0)
                return {HttpError::TimedOut, "The server does not answer"};
            // Returns early on network activity, on curl's own timers or when woken; the loop then
            // looks at everything afresh.
            curl_multi_poll(multi_, nullptr, 0, int(left.count()), nullptr);
        }
        return {HttpError::Cancelled, "Cancelled"};
    }

private:
    // curl_easy_setopt() is variadic and converts nothing, so callers must pass exactly the type
    // curl expects: 1L and not 1.
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // curl calls this once a connection is ready, just before it sends the request. It starts the
    // silence clock and rules out a retry.
    static int onConnected(void* self, char*, char*, int, int)
    {
        static_cast<Transfer*>(self)->heard();
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t size, void* self)
    {
        static_cast<Transfer*>(self)->heard();
        return size;
    }

    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.refusal_ = transfer.accept(QByteArrayView(data, qsizetype(size)));
        transfer.heard(); // after the sink, whose time is not the server's
        // Accepting fewer bytes than offered makes curl abort the transfer; outcome() then reports
        // the refusal kept above.
        return transfer.refusal_ ? size : 0;
    }

    void heard()
    {
        connected_ = true;
        lastHeard_ = Clock::now();
    }

    HttpResult accept(QByteArrayView bytes)
    {
        // Checked before the sink gets anything, so the text of an error page never reaches the
        // file or the buffer.
        if (HttpResult status = checkStatus(); !status)
            return status;
        // curl refuses only a body whose size is announced.
        received_ += bytes.size();
        // The limit itself is still allowed: with maxBytes at 1000, pieces of 600 and 400 pass and
        // one more byte is refused.
        if (received_ > options_.maxBytes)
            return tooLarge();
        // The message stays empty because download() takes it from the file.
        return sink_(bytes) ? HttpResult{} : HttpResult{HttpError::CannotWriteFile, {}};
    }

    HttpResult checkStatus() const
    {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == kStatusOk)
            return {};
        return {HttpError::BadStatus, QString("HTTP status %1").arg(status)};
    }

    HttpResult outcome(CURLcode code) const
    {
        // Goes first, because curl knows a refusal merely as a failed write.
        if (!refusal_)
            return refusal_;
        // An answer without a body never reaches accept(), so its status has to be checked here.
        if (code == CURLE_OK)
            return checkStatus();
        if (code == CURLE_FILESIZE_EXCEEDED)
            return tooLarge();
        return {errorOf(code), curl_easy_strerror(code)};
    }

    CURLM* multi_;
    const HttpOptions& options_;
    const Sink& sink_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    bool connected_ = false;
    // Meaningful only once connected_ is true.
    Clock::time_point lastHeard_;
    qint64 received_ = 0;
    HttpResult refusal_;
};

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options))
{
    // Runs once per process, even when several threads create clients. The session is created
    // after it, because curl must be initialised before the first handle.
    [[maybe_unused]] static const CURLcode initialised = initialiseCurl();
    session_ = std::make_unique<Session>();
}

// Defined here because unique_ptr needs the complete Session to destroy it.
HttpClient::~HttpClient() = default;

HttpResult HttpClient::download(const QString& url, const QString& path, const Progress& progress)
{
    // Unbuffered, so that a full disk shows in write() and not in a flush that commit() ignores.
    QSaveFile file(path);
    // The bytes go to a temporary file that replaces `path` in commit(); each return without a
    // commit discards it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {HttpError::CannotCreateFile, file.errorString()};

    QByteArray pending;
    qint64 written = 0;
    const auto writePending = [&](qsizetype size) {
        if (file.write(pending.constData(), size) != size)
            return false;
        pending.remove(0, size);
        written += size;
        if (progress)
            progress(written);
        return true;
    };
    const auto sink = [&](QByteArrayView bytes) {
        pending.append(bytes);
        // With chunkBytes at 500,000, a body of 1,200,000 bytes is written and reported at 500,000
        // and 1,000,000; the last 200,000 follow after the transfer.
        while (pending.size() >= options_.chunkBytes) {
            if (!writePending(options_.chunkBytes))
                return false;
        }
        return true;
    };

    const HttpResult result = fetch(url, sink, {});
    // A failed write goes on to the last line, which adds the file's own error text.
    if (!result && result.error != HttpError::CannotWriteFile)
        return result;
    if (result && (pending.isEmpty() || writePending(pending.size())) && file.commit())
        return {};
    return {HttpError::CannotWriteFile, file.errorString()};
}

HttpResult HttpClient::get(const QString& url, QByteArray& body, const std::stop_token& stop)
{
    body.clear();
    const auto sink = [&](QByteArrayView bytes) {
        body.append(bytes);
        return true;
    };
    const HttpResult result = fetch(url, sink, stop);
    if (!result)
        body.clear();
    return result;
}

HttpResult HttpClient::fetch(const QString& url, const Sink& sink, const std::stop_token& stop)
{
    // With connectRetries at 2 there are at most three attempts, each with a fresh Transfer.
    for (int retries = options_.connectRetries;; --retries) {
        Transfer transfer(session_->multi.get(), options_, url, sink);
        const HttpResult result = transfer.run(stop);
        const bool mayPass = result.error == HttpError::Unreachable || result.error == HttpError::TimedOut;
        // An attempt that never connected has given the sink nothing, so the next one starts with
        // an empty body.
        if (retries <= 0 || transfer.connected() || !mayPass)
            return result;
    }
}
