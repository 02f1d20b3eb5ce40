#include "window/SolverWorker.h"

#include "engine/ShippedBook.h"
#include "toolkit/TThread.h"

#include <future>

namespace Unit1 {

SolverWorker::SolverWorker() : wantedJob_(std::make_shared<std::uint64_t>(0)) {}

SolverWorker::~SolverWorker() {
    finish();
}

std::uint64_t SolverWorker::nextJob() {
    return ++*wantedJob_;
}

void SolverWorker::analyse(const solver::Position& position, Answer answer) {
    const std::uint64_t job = nextJob();
    const std::weak_ptr<const std::uint64_t> wanted = wantedJob_;
    give([position, job, wanted, answer = std::move(answer)](solver::Solver& solver,
                                                             std::stop_token stop) {
        const std::optional<solver::Analysis> analysis = solver.analyse(position, stop);
        if (!analysis) {
            return;
        }
        // Checked on the window's thread, where positions change: a job overtaken while its
        // answer was on the way is dropped there.
        TThread::Queue([job, wanted, answer, analysis = *analysis] {
            const std::shared_ptr<const std::uint64_t> current = wanted.lock();
            if (current && *current == job) {
                answer(analysis);
            }
        });
    });
}

solver::BestColumns SolverWorker::bestColumnsAndWait(const solver::Position& position) {
    nextJob();
    auto result = std::make_shared<std::promise<std::optional<solver::BestColumns>>>();
    std::future<std::optional<solver::BestColumns>> answered = result->get_future();
    give([position, result](solver::Solver& solver, std::stop_token stop) {
        result->set_value(solver.bestColumns(position, stop));
    });
    // Only the window's thread could stop this job, and it waits here.
    return answered.get().value_or(solver::BestColumns{});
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
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
    ending_ = false;
}

void SolverWorker::give(Task task) {
    if (!thread_.joinable()) {
        thread_ = std::thread(&SolverWorker::serve, this);
    }
    {
        const std::lock_guard lock(mutex_);
        running_.request_stop();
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
        Task task;
        std::stop_token stop;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || pending_; });
            if (ending_) {
                return;
            }
            task = std::move(*pending_);
            pending_.reset();
            running_ = std::stop_source();
            stop = running_.get_token();
        }
        task(*solver_, stop);
    }
}

} // namespace Unit1
