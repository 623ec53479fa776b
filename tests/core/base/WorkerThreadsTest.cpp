/*
 * Checks the two ways WorkerThreads shares out work: forSlices cuts a range into slices, and
 * together runs two functions side by side. The tests set the number of threads through
 * ThreadLimit, since the number of slices depends on it. Both calls come back, normally or with an
 * exception, after their work has ended, so the tests read the results without a lock.
 */
#include "core/base/WorkerThreads.h"
#include "tests/support/TestSupport.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

/// The thread limit while it lives.
struct ThreadLimit {
    explicit ThreadLimit(int threads) { WorkerThreads::setLimit(threads); }
    // Goes back to 0 and not to the limit that was set before, so two of these must not be nested.
    ~ThreadLimit() { WorkerThreads::setLimit(0); }
};

} // namespace

TEST(WorkerThreads, SlicesCoverTheWorkOnceInContiguousPieces)
{
    // The minimum caps the number of slices: 39 items by 10 make 3, not 4. For 1001 items it would
    // allow 100, but four threads get 16, of about 63 items on average.
    const struct {
        std::size_t size;
        std::size_t minimumSlice;
        int threads;
        std::size_t slices;
    } cases[] = {
        {0, 10, 4, 0},     // nothing to do: not even called
        {9, 10, 4, 1},     // less than a slice: the calling thread
        {40, 10, 4, 4},    //
        {39, 10, 4, 3},    // only whole minimum slices
        {1001, 10, 4, 16}, // a few for each thread, of uneven lengths
        {1000, 10, 1, 1},  // one thread
        {7, 0, 8, 7},      // no minimum: one item each at most
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " by " << c.minimumSlice << " on " << c.threads);
        const ThreadLimit limit(c.threads);
        // Ints, because separate elements can be written from several threads at once, which the
        // packed bits of vector<bool> do not allow.
        std::vector<int> visits(c.size, 0);
        std::vector<std::pair<std::size_t, std::size_t>> slices;
        std::mutex guard;
        WorkerThreads::forSlices(c.size, c.minimumSlice, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++visits[i]; // each slice writes only its own items
            const std::scoped_lock lock(guard);
            slices.emplace_back(begin, end);
        });
        // Finds gaps as well as overlaps: an item left out stays 0 and one visited twice becomes
        // 2.
        EXPECT_EQ(std::ranges::count(visits, 1), std::ptrdiff_t(c.size));
        EXPECT_EQ(slices.size(), c.slices);
        // Slices may finish in any order. Once sorted, each has to start where the one before it
        // ended.
        std::ranges::sort(slices);
        for (std::size_t s = 0; s < slices.size(); ++s) {
            EXPECT_LT(slices[s].first, slices[s].second);
            EXPECT_GE(slices[s].second - slices[s].first, std::min(c.minimumSlice, c.size));
            EXPECT_EQ(slices[s].first, s == 0 ? 0 : slices[s - 1].second);
        }
    }
}

TEST(WorkerThreads, RunsSlicesOnSeveralThreads)
{
    // Each slice waits for the others to start: only three threads at once get past it.
    const ThreadLimit limit(3);
    std::atomic<int> started = 0;
    std::mutex guard;
    std::vector<std::thread::id> threads;
    WorkerThreads::forSlices(3, 1, [&](std::size_t, std::size_t) {
        ++started;
        // Bounds the wait, so that with too few threads the test fails after a while instead of
        // hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started < 3 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        const std::scoped_lock lock(guard);
        threads.push_back(std::this_thread::get_id());
    });
    EXPECT_EQ(started, 3);
    std::ranges::sort(threads);
    // unique returns the leftover tail, so where it begins gives the number of distinct ids. It
    // compares neighbours only, hence the sort.
    EXPECT_EQ(std::ranges::unique(threads).begin() - threads.begin(), 3);
    EXPECT_EQ(WorkerThreads::count(), 3);
}

TEST(WorkerThreads, TheFirstFailureComesBackAfterEverySliceIsDone)
{
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const ThreadLimit limit(threads);
        std::atomic<int> done = 0;
        // On one thread the whole range is a single slice, which also ends at 400, hence one call.
        // Four threads get four slices of 100, and the other three have to be counted despite the
        // failure.
        EXPECT_THROW(WorkerThreads::forSlices(400, 100,
                                              [&](std::size_t, std::size_t end) {
                                                  ++done;
                                                  if (end == 400) // the last slice
                                                      throw std::runtime_error("slice");
                                              }),
                     std::runtime_error);
        EXPECT_EQ(done, threads == 1 ? 1 : 4);

        bool asideRan = false;
        bool workRan = false;
        // A failure of the first function must not keep the second from running, on one thread as
        // on four.
        EXPECT_THROW(WorkerThreads::together(
                         [&] {
                             asideRan = true;
                             throw std::logic_error("aside");
                         },
                         [&] { workRan = true; }),
                     std::logic_error);
        EXPECT_TRUE(asideRan);
        EXPECT_TRUE(workRan);
    }
}

TEST(WorkerThreads, TogetherRunsBothBesideEachOther)
{
    const ThreadLimit limit(2);
    std::thread::id aside;
    std::thread::id work;
    WorkerThreads::together([&] { aside = std::this_thread::get_id(); },
                            [&] { work = std::this_thread::get_id(); });
    EXPECT_EQ(work, std::this_thread::get_id());
    EXPECT_NE(aside, work);
    // A default id stands for no thread. Had the first function not run, `aside` would still hold
    // it and pass the check above.
    EXPECT_NE(aside, std::thread::id());
}
