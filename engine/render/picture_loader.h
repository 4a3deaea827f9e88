// PictureLoader: decodes picture files on worker threads of its own, ahead of the frame that first
// draws them. Files are asked for in order and started in that order (by one worker or several side
// by side, so that a scene's pictures are ready within a short fade); each result waits, keyed by its
// asset path, until the frame thread takes it. Taking a result never costs more than decoding the
// file there and then: a finished result is handed over, one being decoded is waited for, and one
// still in the queue is struck from it (the caller decodes it itself, as it would without a loader).
// Every result is also "prepared" on the worker after decoding (the renderer premultiplies its alpha
// there), and says whether every pixel of it is opaque (such a picture can be drawn without blending).
// Failed decodes are results too, so the caller reports them where it always has.
// Where threads are not to be had (a web page), the loader hands its files, in the same order, to an
// asynchronous decoder instead (the browser's own image decoder) and takes the results as they come
// back between frames; a file whose bytes are still on their way waits in the queue until they are
// there.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

// Whether every pixel of a valid picture has full alpha.
bool isOpaque(const Image& img);

class PictureLoader;

// A decoder that works away from the frame thread without threads of the loader's: `start` begins
// decoding a file and returns at once; the result comes back through PictureLoader::deliver on the
// frame thread, with the job number it was started with. `cancel` forgets every job of a loader that
// goes away. `available` says whether an asset path's file can be read yet.
struct AsyncDecoder {
    std::function<void(PictureLoader& loader, unsigned long long job, const std::string& filePath)> start;
    std::function<void(PictureLoader& loader)> cancel;
    std::function<bool(const std::string& path)> available;
    unsigned sideBySide = 4;  // decodes under way at once, at most
};

class PictureLoader {
public:
    using Decode = std::function<Image(const std::string& filePath)>;
    using Prepare = std::function<void(Image&)>;

    // The workers stay this far ahead of the frame thread at most: they pause while the results
    // waiting to be taken hold this many bytes of pixels (so a long list never sits decoded in
    // memory all at once). Room for what a scene shows when it appears (the song's stage and
    // family hold 30 MB): with less, the workers stood idle through a fade, waiting for the frame
    // thread to take one full-screen picture a frame, and the fade's middle decoded the rest.
    static constexpr size_t kDefaultAhead = 32u << 20;

    // Decode defaults to decodePicture. The workers (at least one) start with the first request.
    explicit PictureLoader(Decode decode = {}, Prepare prepare = {}, size_t maxAheadBytes = kDefaultAhead,
                           unsigned workers = 1);
    // Workers for decoding alongside a frame thread and a rasteriser that has threads of its own:
    // half the machine's cores, at most eight.
    static unsigned defaultWorkers();
    // Decodes with `async` instead of threads (prepare runs on the frame thread as results come in).
    PictureLoader(AsyncDecoder async, Prepare prepare, size_t maxAheadBytes = kDefaultAhead);
    // A result of the asynchronous decoder (an invalid Image when it failed); ignored when the job was
    // dropped meanwhile.
    void deliver(unsigned long long job, Image image);
    // Starts what can start now (an asynchronous decoder's files that arrived since); nothing with
    // threads.
    void pump();
    // Stops the workers after the decodes they are in (if any); queued files are dropped.
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues a file for decoding under its asset path; nothing when the path is being decoded or
    // waiting to be taken already. `first` puts it at the head of the queue (moving it there when
    // it is queued already), before everything asked for so far.
    void request(const std::string& path, const std::string& filePath, bool first = false);
    bool knows(const std::string& path) const;

    struct Finished {
        std::string path;
        Image image;
        bool opaque = false;
    };
    // The result for a path: the decoded (and prepared) picture, an invalid Image when decoding
    // failed, or nothing when the path was not asked for or still waited in the queue (then it is
    // struck from it). Waits when the worker is decoding that very file.
    std::optional<Finished> take(const std::string& path);

    // Finished, successful results in the order their decodes started (the queue's order), until
    // their pixels reach `maxBytes` (at least one when any is finished). Failed ones stay for take().
    // A scene's largest pictures, started first, are handed over as soon as they are done rather
    // than waiting, decoded, behind the small ones asked for before them.
    std::vector<Finished> takeFinished(size_t maxBytes);

    // Takes every file still waiting in the queue out of it, in queue order, as (path, filePath);
    // what is being decoded or finished stays.
    std::vector<std::pair<std::string, std::string>> takeQueued();

    // Drops every queued and finished path for which `drop` says so (the one being decoded is
    // dropped when it finishes).
    void forget(const std::function<bool(const std::string& path)>& drop);

    // Files queued or being decoded, results waiting, and decodes done on the worker since the start.
    size_t pending() const;
    size_t waiting() const;
    size_t decoded() const;
    // Blocks until nothing is queued or being decoded, or the workers pause for results to be taken
    // (tests and benchmarks). Returns at once with an asynchronous decoder, which cannot be waited for.
    void drain();

private:
    enum class State { Queued, Decoding, Done };
    struct Entry {
        State state = State::Queued;
        std::string filePath;
        Image image;
        bool opaque = false;
        unsigned long long order = 0;  // when its decode started
        bool dropped = false;  // forgotten while it was being decoded
    };

    void run();
    bool full() const { return waitingBytes_ >= maxAhead_ && waitingBytes_ > 0; }
    void tookBytes(size_t bytes);
    // Records a finished decode (under the lock).
    void finished(const std::string& path, Image img, bool opaque);
    // The asynchronous decoder's next files: marked as being decoded (under the lock), started after.
    std::vector<std::pair<unsigned long long, std::string>> nextAsyncJobs();
    void startAsync();

    Decode decode_;
    Prepare prepare_;
    mutable std::mutex mutex_;
    std::condition_variable work_;  // the worker: something is queued, or stop
    std::condition_variable done_;  // the frame thread: a decode finished
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Entry> entries_;
    unsigned long long nextOrder_ = 0;
    size_t busy_ = 0;  // queued or being decoded
    size_t maxAhead_;
    size_t waitingBytes_ = 0;  // pixels of the finished results
    size_t decodingNow_ = 0;  // files the workers are decoding
    size_t decoded_ = 0;
    bool stop_ = false;
    unsigned workerCount_ = 1;
    std::vector<std::thread> workers_;
    AsyncDecoder async_;  // set: no threads, this decodes
    bool hasAsync_ = false;
    std::unordered_map<unsigned long long, std::string> jobs_;  // asynchronous decodes under way, by job
};

}  // namespace eng
