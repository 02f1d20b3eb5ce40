#include "engine/ShippedBook.h"

namespace solver {

const OpeningBook& shippedBook() {
    static const OpeningBook book = [] {
        std::string error;
        return OpeningBook::read(shippedBookText(), error).value_or(OpeningBook{});
    }();
    return book;
}

} // namespace solver
