/*
 * Joins the shipped text and scores into one book, a static local that every caller shares.
 */
#include "engine/ShippedBook.h"

namespace solver {

namespace {

ScoreBook shippedScores() {
    std::string error;
    // The reason in `error` is dropped here.
    return ScoreBook::view(shippedScoreBookBytes(), error).value_or(ScoreBook{});
}

} // namespace

const OpeningBook& shippedBook() {
    static const OpeningBook book = [] {
        OpeningBook read = OpeningBook::readOnFirstNeed(shippedBookText());
        read.addScores(shippedScores());
        return read;
    }();
    return book;
}

} // namespace solver
