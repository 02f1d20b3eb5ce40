#include "window/SolverWorker.h"

#include "engine/ShippedBook.h"
#include "toolkit/core/TThread.h"

#include <algorithm>
#include <future>

namespace Unit1 {

namespace {

using WantedJob = std::weak_ptr<const std::uint64_t>;

// Posts `call` to the window's thread, where it runs unless job `job` is no longer the one
// wanted: checked there, where positions change, so that a call of a job overtaken while it
// was on the way is dropped.
void postForJob(const WantedJob& wanted, std::uint64_t job, std::function<void()> call) {
    TThread::Queue([wanted, job, call = std::move(call)] {
        const std::shared_ptr<const std::uint64_t> current = wanted.lock();
        if (current && *current == job) {
            call();
        }
    });
}

} // namespace

SolverWorker::SolverWorker() : wantedJob_(std::make_shared<std::uint64_t>(0)) {}

SolverWorker::~SolverWorker() {
    finish();
}

std::uint64_t SolverWorker::nextJob() {
    return ++*wantedJob_;
}

void SolverWorker::analyse(const solver::Position& position, Answer answer, Progress progress) {
    const std::uint64_t job = nextJob();
    const WantedJob wanted = wantedJob_;
    give([position, job, wanted, answer = std::move(answer),
          progress = std::move(progress)](solver::Solver& solver, std::stop_token stop) {
        solver::ColumnScored scored;
        if (progress) {
            scored = [wanted, job, progress](int column, int score) {
                postForJob(wanted, job, [progress, column, score] { progress(column, score); });
            };
        }
        const std::optional<solver::Analysis> analysis = solver.analyse(position, stop, scored);
        if (analysis) {
            postForJob(wanted, job, [answer, analysis = *analysis] { answer(analysis); });
        }
    });
}

solver::BestColumns SolverWorker::bestColumnsAndWait(const solver::Position& position) {
    nextJob();
    {
        // Only the window's thread changes the thinking list, and it waits here: work in
        // progress on `position` runs to its end.
        std::unique_lock lock(mutex_);
        thought_.wait(lock, [&] { return thinkingOf_ != position; });
        if (const std::optional<solver::BestColumns> best = thoughtOut(position)) {
            return *best;
        }
        // The game moves on from here; what to think about next comes when it is at rest.
        thinkingList_.clear();
    }
    auto result = std::make_shared<std::promise<std::optional<solver::BestColumns>>>();
    std::future<std::optional<solver::BestColumns>> answered = result->get_future();
    give([position, result](solver::Solver& solver, std::stop_token stop) {
        result->set_value(solver.bestColumns(position, stop));
    });
    // Only the window's thread could stop this job, and it waits here.
    return answered.get().value_or(solver::BestColumns{});
}

void SolverWorker::thinkAhead(std::vector<solver::Position> positions) {
    if (positions.empty() && !thread_.joinable()) {
        return;
    }
    startThread();
    {
        const std::lock_guard lock(mutex_);
        thinkingList_ = std::move(positions);
        std::erase_if(thoughtOut_, [this](const ThoughtOut& thought) {
            return !onThinkingList(thought.position);
        });
        if (thinkingOf_ && !onThinkingList(*thinkingOf_)) {
            thinking_.request_stop();
        }
    }
    wake_.notify_one();
}

bool SolverWorker::hasThoughtOut(const solver::Position& position) {
    const std::lock_guard lock(mutex_);
    return thoughtOut(position).has_value();
}

bool SolverWorker::onThinkingList(const solver::Position& position) const {
    return std::find(thinkingList_.begin(), thinkingList_.end(), position) != thinkingList_.end();
}

std::optional<solver::BestColumns>
SolverWorker::thoughtOut(const solver::Position& position) const {
    for (const ThoughtOut& thought : thoughtOut_) {
        if (thought.position == position) {
            return thought.best;
        }
    }
    return std::nullopt;
}

std::optional<solver::Position> SolverWorker::nextToThinkAbout() const {
    for (const solver::Position& position : thinkingList_) {
        if (!thoughtOut(position)) {
            return position;
        }
    }
    return std::nullopt;
}

void SolverWorker::stop() {
    nextJob();
    const std::lock_guard lock(mutex_);
    pending_.reset();
    running_.request_stop();
}

void SolverWorker::finish() {
    nextJob();
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        pending_.reset();
        running_.request_stop();
        thinkingList_.clear();
        thoughtOut_.clear();
        thinking_.request_stop();
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
    ending_ = false;
}

void SolverWorker::startThread() {
    if (!thread_.joinable()) {
        thread_ = std::thread(&SolverWorker::serve, this);
    }
}

void SolverWorker::give(Task task) {
    startThread();
    {
        const std::lock_guard lock(mutex_);
        running_.request_stop();
        thinking_.request_stop(); // the job first; the thinking resumes after it
        pending_ = std::move(task);
    }
    wake_.notify_one();
}

void SolverWorker::serve() {
    if (!solver_) {
        // The book is read here, on the worker's first job, not at the program's start.
        solver_.emplace(solver::shippedBook());
    }
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return ending_ || pending_ || nextToThinkAbout(); });
        if (ending_) {
            return;
        }
        if (!pending_) {
            thinkAboutNext(lock);
            continue;
        }
        Task task = std::move(*pending_);
        pending_.reset();
        running_ = std::stop_source();
        const std::stop_token stop = running_.get_token();
        lock.unlock();
        task(*solver_, stop);
    }
}

void SolverWorker::thinkAboutNext(std::unique_lock<std::mutex>& lock) {
    const solver::Position position = *nextToThinkAbout();
    thinkingOf_ = position;
    thinking_ = std::stop_source();
    const std::stop_token stop = thinking_.get_token();
    lock.unlock();
    const std::optional<solver::BestColumns> best = solver_->bestColumns(position, stop);
    lock.lock();
    thinkingOf_.reset();
    if (best && onThinkingList(position)) {
        thoughtOut_.push_back({position, *best});
    }
    thought_.notify_all();
}

} // namespace Unit1
