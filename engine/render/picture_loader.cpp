/*
 * Each requested path moves through Queued, Decoding and Done in entries_, while queue_ holds the
 * order of those not yet started. A worker in run(), or deliver() for an asynchronous decoder,
 * brings the pixels back and passes them to finished(), which stores or discards them. take(),
 * takeFinished(), takeQueued() and forget() remove entries again. One mutex guards the entries,
 * the queue and the counters; work_ wakes workers when there is something to start or room for it,
 * and done_ wakes whoever waits for a result or in drain().
 */
#include "engine/render/picture_loader.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>

namespace eng {

bool isOpaque(const Image& img) {
    if (!img.valid()) return false;
    // Alpha is the fourth byte of each RGBA pixel, so the scan looks at bytes 3, 7, 11 and so on,
    // and stops at the first that is not 255.
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] != 255) return false;
    return true;
}

PictureLoader::PictureLoader(Decode decode, Prepare prepare, size_t maxAheadBytes, unsigned workers)
    : decode_(decode ? std::move(decode) : Decode(&decodePicture)), prepare_(std::move(prepare)),
      maxAhead_(maxAheadBytes), workerCount_(std::max(1u, workers)) {}

PictureLoader::PictureLoader(AsyncDecoder async, Prepare prepare, size_t maxAheadBytes)
    : decode_(&decodePicture), prepare_(std::move(prepare)), maxAhead_(maxAheadBytes), async_(std::move(async)),
      hasAsync_(true) {}

// hardware_concurrency() may return 0 when the count is unknown, and the clamp turns that into one
// worker; 6 cores give 3, and 32 give 8.
unsigned PictureLoader::defaultWorkers() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u); }

// Called with the lock held, after results leave entries_. With the default limit of 32 MiB, three
// 2048 x 1536 pictures of 12 MiB each make 36 MiB and the loader is full; taking one leaves 24
// MiB, so the paused workers are woken. Without a crossing from full to not full, nobody was
// paused for space and no wake-up is needed.
void PictureLoader::tookBytes(size_t bytes) {
    const bool wasFull = full();
    waitingBytes_ -= bytes;
    if (wasFull && !full()) work_.notify_all();
}

PictureLoader::~PictureLoader() {
    if (hasAsync_ && async_.cancel) async_.cancel(*this);
    {
        // stop_ changes under the lock so that a worker between testing its condition and going to
        // sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    work_.notify_all();
    // Joined without the lock, because a worker in the middle of a decode needs it to record the
    // result before it can see stop_.
    for (std::thread& w : workers_) w.join();
}

void PictureLoader::request(const std::string& path, const std::string& filePath, bool first) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(path);
        if (it != entries_.end()) {
            it->second.dropped = false;  // asked for again while its decode was being thrown away
            if (first && it->second.state == State::Queued) {
                // A Queued entry has its path in queue_ exactly once, so the search finds it. Code
                // that changes one must change the other under the same lock.
                queue_.erase(std::find(queue_.begin(), queue_.end(), path));
                queue_.push_front(path);
            }
            return;
        }
        Entry& e = entries_[path];
        e.filePath = filePath;
        if (first)
            queue_.push_front(path);
        else
            queue_.push_back(path);
        ++busy_;
        if (hasAsync_) {
            // started below, once the lock is let go
        } else if (workers_.empty()) {
            // SDL_image sets its PNG support up lazily and without a lock; doing it here, before the
            // workers exist, keeps that set-up on one thread.
            IMG_Init(IMG_INIT_PNG);
            // The new threads block on the mutex until this request lets it go, and then find the
            // file already queued.
            for (unsigned i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { run(); });
        }
    }
    if (hasAsync_)
        startAsync();
    else
        work_.notify_one();
}

bool PictureLoader::knows(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(path);
    return it != entries_.end() && !it->second.dropped;
}

std::optional<PictureLoader::Finished> PictureLoader::take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.dropped) return std::nullopt;
    if (it->second.state == State::Queued) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), path));
        entries_.erase(it);
        --busy_;
        return std::nullopt;
    }
    if (hasAsync_) {
        // An asynchronous decode cannot be waited for: the caller decodes the file itself, and the
        // result, when it comes, is thrown away.
        if (it->second.state == State::Decoding) {
            // The entry has to stay until deliver() brings the result, as finished() looks it up.
            // Until then knows() and take() treat the path as unknown, and a new request() revives
            // it.
            it->second.dropped = true;
            return std::nullopt;
        }
    }
    done_.wait(lock, [&] {
        // Looked up afresh on each wake-up, since the lock was released meanwhile and other
        // requests may have rehashed the map, which invalidates iterators.
        it = entries_.find(path);
        return it == entries_.end() || it->second.state == State::Done;
    });
    if (it == entries_.end()) return std::nullopt;
    Finished out{path, std::move(it->second.image), it->second.opaque};
    entries_.erase(it);
    tookBytes(out.image.rgba.size());
    return out;
}

std::vector<PictureLoader::Finished> PictureLoader::takeFinished(size_t maxBytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<unsigned long long, std::string>> ready;
    for (const auto& [path, e] : entries_)
        if (e.state == State::Done && e.image.valid()) ready.emplace_back(e.order, path);
    // Start numbers are unique, so they alone decide the order.
    std::sort(ready.begin(), ready.end());
    std::vector<Finished> out;
    size_t bytes = 0;
    for (const auto& [order, path] : ready) {
        auto it = entries_.find(path);
        const size_t size = it->second.image.rgba.size();
        // The first result passes whatever its size, or a picture larger than the limit would
        // never be handed over here. With a limit of 10 MB and results of 6, 3 and 4 MB, the first
        // two go (9 MB) and the third waits; stopping rather than skipping ahead keeps the order.
        if (!out.empty() && bytes + size > maxBytes) break;
        bytes += size;
        out.push_back({path, std::move(it->second.image), it->second.opaque});
        entries_.erase(it);
    }
    tookBytes(bytes);
    return out;
}

std::vector<std::pair<std::string, std::string>> PictureLoader::takeQueued() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<std::string, std::string>> out;
    for (std::string& path : queue_) {
        auto it = entries_.find(path);
        out.emplace_back(std::move(path), std::move(it->second.filePath));
        entries_.erase(it);
    }
    busy_ -= queue_.size();
    queue_.clear();
    done_.notify_all();  // drain() may be waiting for the queue to empty
    return out;
}

// `drop` runs with the lock held, so it must not call back into the loader.
void PictureLoader::forget(const std::function<bool(const std::string&)>& drop) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!drop(it->first)) {
            ++it;
            continue;
        }
        switch (it->second.state) {
        case State::Queued:
            queue_.erase(std::find(queue_.begin(), queue_.end(), it->first));
            --busy_;
            it = entries_.erase(it);
            break;
        case State::Decoding:
            it->second.dropped = true;
            ++it;
            break;
        case State::Done:
            tookBytes(it->second.image.rgba.size());
            it = entries_.erase(it);
            break;
        }
    }
    done_.notify_all();
}

size_t PictureLoader::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_;
}

size_t PictureLoader::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& entry : entries_) n += entry.second.state == State::Done;
    return n;
}

size_t PictureLoader::decoded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return decoded_;
}

void PictureLoader::drain() {
    // Results come in on the frame thread, so blocking it here would keep them from arriving.
    if (hasAsync_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    // Paused workers leave files in the queue, so busy_ alone might not reach 0 until someone
    // takes a result.
    done_.wait(lock, [&] { return busy_ == 0 || (full() && decodingNow_ == 0); });
}

void PictureLoader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stop_ || (!queue_.empty() && !full()); });
        if (stop_) {
            // What SDL keeps for this thread (the text of the last error a decode set) goes with it.
            SDL_TLSCleanup();
            return;
        }
        ++decodingNow_;
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        Entry& entry = entries_[path];
        entry.state = State::Decoding;
        entry.order = nextOrder_++;
        // Copied because the entry may not be read once the lock is released; decoding without it
        // lets requests and other workers carry on.
        const std::string filePath = entry.filePath;
        lock.unlock();
        Image img = decode_(filePath);
        // Measured on the decoded pixels, before prepare_ may alter them.
        const bool opaque = isOpaque(img);
        if (img.valid() && prepare_) prepare_(img);
        lock.lock();
        --decodingNow_;
        finished(path, std::move(img), opaque);
    }
}

void PictureLoader::finished(const std::string& path, Image img, bool opaque) {
    ++decoded_;
    --busy_;
    // The entry stays where it is: nothing but its decoder erases an entry being decoded.
    auto it = entries_.find(path);
    // A dropped result still counts as decoded, but adds nothing to waitingBytes_.
    if (it->second.dropped) {
        entries_.erase(it);
    } else {
        it->second.state = State::Done;
        it->second.image = std::move(img);
        it->second.opaque = opaque;
        waitingBytes_ += it->second.image.rgba.size();
    }
    done_.notify_all();
}

// The asynchronous decoder ------------------------------------------------------------------------------

std::vector<std::pair<unsigned long long, std::string>> PictureLoader::nextAsyncJobs() {
    std::vector<std::pair<unsigned long long, std::string>> started;
    // In queue order, skipping files still on their way (they keep their place).
    for (auto q = queue_.begin(); q != queue_.end() && jobs_.size() < std::max(1u, async_.sideBySide) && !full();) {
        if (async_.available && !async_.available(*q)) {
            ++q;
            continue;
        }
        Entry& entry = entries_[*q];
        entry.state = State::Decoding;
        entry.order = nextOrder_++;
        // The start number doubles as the job number that deliver() gets back.
        jobs_.emplace(entry.order, *q);
        started.emplace_back(entry.order, entry.filePath);
        q = queue_.erase(q);
    }
    return started;
}

void PictureLoader::startAsync() {
    std::vector<std::pair<unsigned long long, std::string>> started;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        started = nextAsyncJobs();
    }
    // Started outside the lock, so a decoder that delivers from within `start` can take the mutex.
    for (const auto& [job, filePath] : started) async_.start(*this, job, filePath);
}

void PictureLoader::pump() {
    if (hasAsync_) startAsync();
}

void PictureLoader::deliver(unsigned long long job, Image image) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto j = jobs_.find(job);
        // A job leaves jobs_ at its first delivery, so a second one for the same number does
        // nothing.
        if (j == jobs_.end()) return;
        const std::string path = std::move(j->second);
        jobs_.erase(j);
        const bool opaque = isOpaque(image);
        if (image.valid() && prepare_) prepare_(image);
        finished(path, std::move(image), opaque);
    }
    // The finished job freed a place for the next file; startAsync() takes the mutex itself, so
    // the lock must be gone by now.
    startAsync();
}

}  // namespace eng
