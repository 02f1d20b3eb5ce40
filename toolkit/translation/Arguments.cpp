/*
 * Fills numbered placeholders by rescanning the text once for each argument. withArguments feeds
 * the result of one round into the next; withArgument first finds the lowest number, then copies
 * the text with that number's places replaced. Both passes use forEachPlaceholder, so they agree
 * on what counts as a placeholder.
 */
#include "toolkit/translation/Arguments.h"

#include <algorithm>
#include <optional>

namespace toolkit::translation {
namespace {

struct Placeholder {
    std::size_t start;
    std::size_t end;
    int number;
};

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// The placeholder that starts with the '%' at `percent` ("%1", "%L12"), if one does.
std::optional<Placeholder> placeholderAt(std::string_view text, std::size_t percent) {
    std::size_t at = percent + 1;
    if (at < text.size() && text[at] == 'L') {
        ++at;
    }
    if (at >= text.size() || !isDigit(text[at])) {
        return std::nullopt;
    }
    // At most two digits belong to the number: "%123" is placeholder 12 followed by a plain "3".
    int number = text[at++] - '0';
    if (at < text.size() && isDigit(text[at])) {
        number = number * 10 + (text[at++] - '0');
    }
    return Placeholder{percent, at, number};
}

// Calls `visit` with each placeholder of `text`, from the left.
template <typename Visit> void forEachPlaceholder(std::string_view text, Visit visit) {
    std::size_t from = 0;
    while ((from = text.find('%', from)) != std::string_view::npos) {
        const std::optional<Placeholder> placeholder = placeholderAt(text, from);
        if (!placeholder) {
            // Only the '%' itself is skipped, so the "%1" inside "%%1" is still found.
            ++from;
            continue;
        }
        visit(*placeholder);
        from = placeholder->end;
    }
}

std::optional<int> lowestPlaceholder(std::string_view text) {
    std::optional<int> lowest;
    forEachPlaceholder(text, [&](const Placeholder& placeholder) {
        // value_or makes the first placeholder its own minimum, so no starting value is needed.
        lowest = std::min(lowest.value_or(placeholder.number), placeholder.number);
    });
    return lowest;
}

std::string withArgument(std::string_view text, const std::string& argument) {
    const std::optional<int> lowest = lowestPlaceholder(text);
    if (!lowest) {
        return std::string(text);
    }
    std::string filled;
    std::size_t copied = 0;
    // `copied` marks the end of the source text already taken over. Higher-numbered placeholders
    // don't move it, so they are copied along as plain text for a later round.
    forEachPlaceholder(text, [&](const Placeholder& placeholder) {
        if (placeholder.number == *lowest) {
            filled.append(text.substr(copied, placeholder.start - copied)).append(argument);
            copied = placeholder.end;
        }
    });
    return filled.append(text.substr(copied));
}

} // namespace

std::string withArguments(std::string_view text, std::span<const std::string> arguments) {
    std::string filled(text);
    // "%2 of %1" with "a" and "b" becomes "%2 of a", then "b of a". A round also sees placeholders
    // that an earlier argument brought in.
    for (const std::string& argument : arguments) {
        filled = withArgument(filled, argument);
    }
    return filled;
}

} // namespace toolkit::translation
