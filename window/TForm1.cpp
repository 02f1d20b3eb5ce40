/*
 * Builds the main window in one go: the constructor finds the form's components by name, ties
 * handler names to methods, loads the settings and starts the first game. After that the option
 * commands set or flip a field of GameOptions, which the turn code reads when it next needs it,
 * and the menu ticks are set from the same value. The board size also acts at once, by laying the
 * window out anew and repainting the board. Column presses and new games are bound here but
 * carried out in Turns.cpp, which reaches back to the window through Form1.
 */
#include "window/TForm1.h"

#include "about/Unit2.h"
#include "dialogs/HelpBox.h"
#include "dialogs/Showing.h"
#include "toolkit/core/Translated.h"
#include "toolkit/graphics/TBitmap.h"
#include "window/BoardSpeech.h"
#include "window/GameState.h"
#include "window/Painter.h"
#include "window/Settings.h"

namespace Unit1 {

// Has to point at the window before the constructor reaches nuovoGioco: that call enables the
// column buttons through Form1, not through its own object.
TForm1* Form1 = nullptr;

namespace {

// Everything that differs between the two board sizes; applyBoardSize copies one of these as a
// whole, so a new size-dependent property needs a field here and a value in both constants.
struct BoardLayout {
    int windowWidth;
    int windowHeight;
    int imageWidth;
    int imageHeight;
    int stripWidth;
    int captionPoints;
    int buttonPoints;
    TButtonLayout glyphLayout;
};

// The picture's width divides evenly among the seven columns: 280 / 7 = 40 pixels each here, 560 /
// 7 = 80 on the big board.
constexpr BoardLayout kNormalBoard{304, 356, 280, 240, 281, 18, 8, blGlyphBottom};
constexpr BoardLayout kBigBoard{584, 590, 560, 480, 561, 24, 18, blGlyphRight};

// Each column button keeps this gap to either edge of its share of the strip.
constexpr int kButtonMargin = 3;

} // namespace

// The base form is constructed before any field, so FindComponent can already be called in the
// initialisers. Each lookup goes by text, which the compiler does not check against the form: a
// renamed component needs its string changed here as well.
TForm1::TForm1(TApplication* Owner)
    : TForm(Owner, "TForm1"), Image1(FindComponent<TImage>("Image1")),
      MainMenu1(FindComponent<TMainMenu>("MainMenu1")),
      Partita1(FindComponent<TMenuItem>("Partita1")),
      Nuovapartita1(FindComponent<TMenuItem>("Nuovapartita1")), N1(FindComponent<TMenuItem>("N1")),
      InformazionisuVantel1(FindComponent<TMenuItem>("InformazionisuVantel1")),
      Panel1(FindComponent<TPanel>("Panel1")), BitBtn1(FindComponent<TBitBtn>("BitBtn1")),
      BitBtn2(FindComponent<TBitBtn>("BitBtn2")), BitBtn3(FindComponent<TBitBtn>("BitBtn3")),
      BitBtn4(FindComponent<TBitBtn>("BitBtn4")), BitBtn5(FindComponent<TBitBtn>("BitBtn5")),
      BitBtn6(FindComponent<TBitBtn>("BitBtn6")), BitBtn7(FindComponent<TBitBtn>("BitBtn7")),
      N2(FindComponent<TMenuItem>("N2")), Facile1(FindComponent<TMenuItem>("Facile1")),
      Mediomicatanto1(FindComponent<TMenuItem>("Mediomicatanto1")),
      Difficilemolto1(FindComponent<TMenuItem>("Difficilemolto1")),
      N3(FindComponent<TMenuItem>("N3")), Uomorosso1(FindComponent<TMenuItem>("Uomorosso1")),
      Uomogiallo1(FindComponent<TMenuItem>("Uomogiallo1")), N4(FindComponent<TMenuItem>("N4")),
      Iniziauomo1(FindComponent<TMenuItem>("Iniziauomo1")),
      Iniziacomputer1(FindComponent<TMenuItem>("Iniziacomputer1")),
      N5(FindComponent<TMenuItem>("N5")), Esci1(FindComponent<TMenuItem>("Esci1")),
      Evidenziaultimamossa1(FindComponent<TMenuItem>("Evidenziaultimamossa1")),
      StatusBar1(FindComponent<TStatusBar>("StatusBar1")), Label1(FindComponent<TLabel>("Label1")),
      debug1(FindComponent<TMenuItem>("debug1")), Bigboard1(FindComponent<TMenuItem>("Bigboard1")),
      Lineavittoria1(FindComponent<TMenuItem>("Lineavittoria1")),
      Gioca1(FindComponent<TMenuItem>("Gioca1")), Annulla1(FindComponent<TMenuItem>("Annulla1")),
      Ripeti1(FindComponent<TMenuItem>("Ripeti1")),
      Suggerimento1(FindComponent<TMenuItem>("Suggerimento1")), N6(FindComponent<TMenuItem>("N6")),
      Duegiocatori1(FindComponent<TMenuItem>("Duegiocatori1")),
      Mostraanalisi1(FindComponent<TMenuItem>("Mostraanalisi1")),
      Computerperfetto1(FindComponent<TMenuItem>("Computerperfetto1")),
      N7(FindComponent<TMenuItem>("N7")), Statistiche1(FindComponent<TMenuItem>("Statistiche1")),
      Comesigioca1(FindComponent<TMenuItem>("Comesigioca1")) {
    connectHandlers();
    clearBoard(Board);
    describeBoardToScreenReaders();
    loadSettings();
    // Comes after loadSettings because it reads computerBegins and twoPlayers. When the computer
    // begins, its opening move is searched and blinked inside this call, so messages are already
    // handled before the constructor returns.
    nuovoGioco(this);
    tellSettingsTrouble();
}

// Pairs each handler's name, as text, with its method. The name does not follow when a method is
// renamed, and a new handler needs a line here besides its declaration in the class.
void TForm1::connectHandlers() {
    Connect("nuovoGioco", &TForm1::nuovoGioco);
    Connect("BitBtn1Click", &TForm1::BitBtn1Click);
    Connect("BitBtn2Click", &TForm1::BitBtn2Click);
    Connect("BitBtn3Click", &TForm1::BitBtn3Click);
    Connect("BitBtn4Click", &TForm1::BitBtn4Click);
    Connect("BitBtn5Click", &TForm1::BitBtn5Click);
    Connect("BitBtn6Click", &TForm1::BitBtn6Click);
    Connect("BitBtn7Click", &TForm1::BitBtn7Click);
    Connect("Facile1Click", &TForm1::Facile1Click);
    Connect("Mediomicatanto1Click", &TForm1::Mediomicatanto1Click);
    Connect("Difficilemolto1Click", &TForm1::Difficilemolto1Click);
    Connect("Uomorosso1Click", &TForm1::Uomorosso1Click);
    Connect("Uomogiallo1Click", &TForm1::Uomogiallo1Click);
    Connect("Iniziauomo1Click", &TForm1::Iniziauomo1Click);
    Connect("Iniziacomputer1Click", &TForm1::Iniziacomputer1Click);
    Connect("Esci1Click", &TForm1::Esci1Click);
    Connect("InformazionisuVantel1Click", &TForm1::InformazionisuVantel1Click);
    Connect("Evidenziaultimamossa1Click", &TForm1::Evidenziaultimamossa1Click);
    Connect("FormClose", &TForm1::FormClose);
    Connect("debug1Click", &TForm1::debug1Click);
    Connect("Bigboard1Click", &TForm1::Bigboard1Click);
    Connect("Lineavittoria1Click", &TForm1::Lineavittoria1Click);
    Connect("Annulla1Click", &TForm1::Annulla1Click);
    Connect("Ripeti1Click", &TForm1::Ripeti1Click);
    Connect("Suggerimento1Click", &TForm1::Suggerimento1Click);
    Connect("Duegiocatori1Click", &TForm1::Duegiocatori1Click);
    Connect("Mostraanalisi1Click", &TForm1::Mostraanalisi1Click);
    Connect("Computerperfetto1Click", &TForm1::Computerperfetto1Click);
    Connect("FormKeyDown", &TForm1::FormKeyDown);
    Connect("Statistiche1Click", &TForm1::Statistiche1Click);
    Connect("Comesigioca1Click", &TForm1::Comesigioca1Click);
}

// The position in the array is the column number, which setColumnButtonsState relies on when it
// focuses buttons[focusColumn]. The list must have boardColumns entries: any left out would be
// null pointers, and the loops over the buttons dereference every one.
std::array<TBitBtn*, boardColumns> TForm1::columnButtons() const {
    return {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7};
}

// Can run in the middle of a game: it changes sizes and fonts only and leaves Board and the
// history alone.
void TForm1::applyBoardSize(bool big) {
    const BoardLayout& layout = big ? kBigBoard : kNormalBoard;
    SetHeight(layout.windowHeight);
    SetWidth(layout.windowWidth);
    Image1->SetWidth(layout.imageWidth);
    Image1->SetHeight(layout.imageHeight);
    // The bitmap has a size of its own apart from the control that shows it, so both are set to
    // the same values.
    Image1->Bitmap()->SetWidth(layout.imageWidth);
    Image1->Bitmap()->SetHeight(layout.imageHeight);
    // Set before the loop below, which works out the buttons' places from the panel's width.
    Panel1->SetWidth(layout.stripWidth);
    Label1->SetWidth(layout.stripWidth);
    Label1->Font()->SetSize(layout.captionPoints);
    const auto buttons = columnButtons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        TBitBtn* button = buttons[i];
        // Column 3 on the normal board: 3 * 281 / 7 = 120 in whole numbers, plus 3 gives 123; the
        // width is 281 / 7 - 6 = 34. On the big board the same button starts at 243 and is 74
        // wide.
        button->SetLeft((i * Panel1->Width()) / boardColumns + kButtonMargin);
        button->SetWidth(Panel1->Width() / boardColumns - 2 * kButtonMargin);
        button->Font()->SetSize(layout.buttonPoints);
        button->SetLayout(layout.glyphLayout);
    }
    // Last, so that the board is painted at the new size.
    drawBoard();
}

// Ticks the item whose depth matches; a depth equal to none of the three leaves them all unticked.
// The game goes on: the next search uses the new depth, and the game is counted at the level in
// force when it is decided.
void TForm1::setLevel(std::int32_t depth) {
    GameOptions.searchDepth = depth;
    Facile1->SetChecked(depth == easyDepth);
    Mediomicatanto1->SetChecked(depth == middleDepth);
    Difficilemolto1->SetChecked(depth == hardDepth);
}

void TForm1::Facile1Click(TObject*) {
    setLevel(easyDepth);
}
void TForm1::Mediomicatanto1Click(TObject*) {
    setLevel(middleDepth);
}
void TForm1::Difficilemolto1Click(TObject*) {
    setLevel(hardDepth);
}

// Leaves the current game as it is, since nuovoGioco reads the option when a game starts. With two
// players it decides which side has the first disc.
void TForm1::setWhoBegins(bool computer) {
    GameOptions.computerBegins = computer;
    Iniziauomo1->SetChecked(!computer);
    Iniziacomputer1->SetChecked(computer);
}

void TForm1::Iniziauomo1Click(TObject*) {
    setWhoBegins(false);
}
void TForm1::Iniziacomputer1Click(TObject*) {
    setWhoBegins(true);
}

// Repaints nothing: drawNewestDisc looks at the option when it draws the next newest disc.
void TForm1::Evidenziaultimamossa1Click(TObject*) {
    GameOptions.markLastMove = !GameOptions.markLastMove;
    Evidenziaultimamossa1->SetChecked(GameOptions.markLastMove);
}

// Read by endsGame at the moment of a win, so a change after that does not touch the finished
// board.
void TForm1::Lineavittoria1Click(TObject*) {
    GameOptions.showVictoryLine = !GameOptions.showVictoryLine;
    Lineavittoria1->SetChecked(GameOptions.showVictoryLine);
}

void TForm1::Bigboard1Click(TObject*) {
    GameOptions.bigBoard = !GameOptions.bigBoard;
    Bigboard1->SetChecked(GameOptions.bigBoard);
    applyBoardSize(GameOptions.bigBoard);
}

// While this is on, each computer search leaves its seven scores in the status bar, and endGame
// does not cover them with its F2 text.
void TForm1::debug1Click(TObject*) {
    GameOptions.debugMode = !GameOptions.debugMode;
    if (GameOptions.debugMode) {
        StatusBar1->SetSimpleText(Translated("debug on"));
    }
}

void TForm1::Esci1Click(TObject*) {
    Close();
}

// The about box is dereferenced directly, so it must exist before this command can run; the help
// box below goes through createdOnFirstUse instead.
void TForm1::InformazionisuVantel1Click(TObject*) {
    Dialogs::showBeside(*Unit2::AboutBox, *this);
}

void TForm1::Comesigioca1Click(TObject*) {
    Dialogs::showBeside(Dialogs::createdOnFirstUse(Unit4::HelpBox), *this);
}

} // namespace Unit1
