#pragma once

#include "engine/Solver.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace Unit1 {

// The exact solver on a thread of its own, so that the window goes on handling messages while
// it works. It does one job at a time: a new job, or stop(), ends the job in progress, and the
// answer of that one never arrives. Jobs are given and answered on the window's thread; the
// worker's thread sees nothing of the game but its own copy of the position. The thread, the
// solver's table and the opening book come with the first job, not before.
//
// While it has no job, the worker may think ahead: it finds the best columns of positions the
// game may come to, on the man's time, so that the computer answers at once when it does.
class SolverWorker {
public:
    using Answer = std::function<void(const solver::Analysis&)>;
    // One column's score of an analysis in progress.
    using Progress = std::function<void(int column, int score)>;

    SolverWorker();
    // Stops the job in progress and ends the thread.
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Analyses `position`; `answer` runs on the window's thread, in its message loop, unless
    // another job or stop() came first, and so does `progress` for each column's score as it
    // comes, before the answer.
    void analyse(const solver::Position& position, Answer answer, Progress progress = {});
    // The columns of the best score in `position`, waited for without handling any message:
    // for the moment when the game itself must wait.
    // Answered at once when thinking ahead found it, after the rest of that work when it is in
    // progress.
    solver::BestColumns bestColumnsAndWait(const solver::Position& position);
    // Finds, whenever there is no job, the best columns of each of `positions` in turn; a job
    // given meanwhile comes first, and the thinking goes on after it. The next call replaces
    // the list: the answers found for positions still on it stay, and so does the work in
    // progress on one. An empty list ends the thinking; stop() leaves it alone.
    void thinkAhead(std::vector<solver::Position> positions);
    // Whether thinking ahead has found the best columns of `position`.
    bool hasThoughtOut(const solver::Position& position);
    // Ends the job in progress: its answer is dropped.
    void stop();
    // Stops, and ends the thread; a later job starts it again.
    void finish();

private:
    using Task = std::function<void(solver::Solver&, std::stop_token)>;

    // A new job number: from now on only the answer of that job is wanted.
    std::uint64_t nextJob();
    // Hands `task` over in place of the job in progress, starting the thread when needed.
    void give(Task task);
    void serve();
    void startThread();
    // The worker's thread, under mutex_: finds the best columns of the next position on the
    // thinking list.
    void thinkAboutNext(std::unique_lock<std::mutex>& lock);
    // Under mutex_.
    std::optional<solver::Position> nextToThinkAbout() const;
    std::optional<solver::BestColumns> thoughtOut(const solver::Position& position) const;
    bool onThinkingList(const solver::Position& position) const;

    // The window's thread only: the number of the job whose answer is still wanted. Posted
    // answers hold it weakly, so that one arriving after the worker is gone finds nothing.
    std::shared_ptr<std::uint64_t> wantedJob_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Task> pending_; // guarded by mutex_
    std::stop_source running_;    // guarded by mutex_: the stop of the job in progress
    bool ending_ = false;         // guarded by mutex_

    struct ThoughtOut {
        solver::Position position;
        solver::BestColumns best;
    };
    // Guarded by mutex_: what to think about, the position thought about now and the stop of
    // that work, and the answers found for positions on the list.
    std::vector<solver::Position> thinkingList_;
    std::optional<solver::Position> thinkingOf_;
    std::stop_source thinking_;
    std::vector<ThoughtOut> thoughtOut_;
    std::condition_variable thought_; // each time a piece of thinking ends

    std::optional<solver::Solver> solver_; // the worker's thread only, while it runs
    std::thread thread_;
};

} // namespace Unit1
