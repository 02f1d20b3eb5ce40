#pragma once

#include "WindowFixture.h"
#include "engine/Gioco.h"
#include "toolkit/graphics/TColor.h"

#include <string>
#include <string_view>

// A started program whose computer breaks ties the same way in every run, with helpers to play
// and to read what the window shows.
class TurnTest : public StartedWindowTest {
public:
    TurnTest();
    ~TurnTest() override;

    // A click on the column's button, dispatched at once; the whole turn runs inside.
    static void press(std::int32_t column);
    // A key sent to the active window ("Ctrl+Z", "4"), dispatched at once.
    static void type(const std::string& key);
    // Puts the discs of the picture (see boardFromPicture) on the game board and repaints.
    static void setPosition(std::string_view picture);
    // Puts the discs of the columns played, digits 1 to 7, on the game board, the man's first,
    // and repaints.
    static void setMoves(std::string_view moves);
    // Runs the message pump until the exact solver has answered (the status bar no longer
    // ends in "Analysing ..."); false when it has not within half a minute.
    static bool awaitSolver();
    // How many discs the game board holds, of either side.
    static int discCount();
    // The result caption when it is shown, else empty.
    static std::string shownResult();
    static std::string statusText();
    // Whether the disc of that cell shows the last-move mark.
    static bool showsMark(std::int32_t row, std::int32_t column);
    static TColor centreColour(std::int32_t row, std::int32_t column);
    // What the picture shows in a cell, away from its centre so that neither the mark nor a
    // victory line is in the way.
    static TColor discColour(std::int32_t row, std::int32_t column);

    // The pauses of one blink cycle: shown and empty, 20 ms each.
    static constexpr std::size_t pausesPerBlink = 2;
};
