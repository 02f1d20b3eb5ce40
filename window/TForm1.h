/*
 * Declares the one window class through which the game's code reaches the screen. The component
 * pointers are public because free functions, such as those in Turns.cpp, work on them through
 * Form1. The handlers share the toolkit's Sender signature, and their bodies are spread over
 * several files by subject: turns, statistics, options. Handlers can be entered again while an
 * earlier one still runs, since a turn pumps messages.
 */
#pragma once

#include "engine/Gioco.h"
#include "toolkit/core/TBitBtn.h"
#include "toolkit/core/TForm.h"
#include "toolkit/core/TImage.h"
#include "toolkit/core/TLabel.h"
#include "toolkit/core/TMainMenu.h"
#include "toolkit/core/TMenuItem.h"
#include "toolkit/core/TPanel.h"
#include "toolkit/core/TStatusBar.h"
#include "window/SolverWorker.h"

#include <array>

namespace Unit1 {

// The main window: the board picture, the strip with the column buttons or the result
// caption, the status bar and the menu.
class TForm1 : public TForm {
public:
    // These pointers are filled in by the constructor and not deleted by the defaulted destructor.
    // They are initialised in the order declared here, whatever the order of the constructor's
    // list.
    TImage* Image1;
    TMainMenu* MainMenu1;
    TMenuItem* Partita1;
    // Disabled while the computer searches, together with the two colour items and the two-player
    // item, and enabled again when the turn passes on or the game ends.
    TMenuItem* Nuovapartita1;
    TMenuItem* N1;
    TMenuItem* InformazionisuVantel1;
    // Shares its place with Label1: endGame hides this strip and shows the caption, and nuovoGioco
    // does the reverse.
    TPanel* Panel1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn4;
    TBitBtn* BitBtn5;
    TBitBtn* BitBtn6;
    TBitBtn* BitBtn7;
    TMenuItem* N2;
    TMenuItem* Facile1;
    TMenuItem* Mediomicatanto1;
    TMenuItem* Difficilemolto1;
    TMenuItem* N3;
    TMenuItem* Uomorosso1;
    TMenuItem* Uomogiallo1;
    TMenuItem* N4;
    TMenuItem* Iniziauomo1;
    TMenuItem* Iniziacomputer1;
    TMenuItem* N5;
    TMenuItem* Esci1;
    TMenuItem* Evidenziaultimamossa1;
    TStatusBar* StatusBar1;
    TLabel* Label1;
    TMenuItem* debug1;
    TMenuItem* Bigboard1;
    TMenuItem* Lineavittoria1;
    TMenuItem* Gioca1;
    TMenuItem* Annulla1;
    TMenuItem* Ripeti1;
    TMenuItem* Suggerimento1;
    TMenuItem* N6;
    TMenuItem* Duegiocatori1;
    TMenuItem* Mostraanalisi1;
    TMenuItem* Computerperfetto1;
    TMenuItem* N7;
    TMenuItem* Statistiche1;
    TMenuItem* Comesigioca1;

    // Also called directly, by the constructor and after a change of colours; the sender is
    // ignored. A second call may arrive during the first one's message pumps, and the first then
    // stops without touching the newer game.
    void nuovoGioco(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void BitBtn5Click(TObject* Sender);
    void BitBtn6Click(TObject* Sender);
    void BitBtn7Click(TObject* Sender);
    void Facile1Click(TObject* Sender);
    void Mediomicatanto1Click(TObject* Sender);
    void Difficilemolto1Click(TObject* Sender);
    void Uomorosso1Click(TObject* Sender);
    void Uomogiallo1Click(TObject* Sender);
    void Iniziauomo1Click(TObject* Sender);
    void Iniziacomputer1Click(TObject* Sender);
    void Esci1Click(TObject* Sender);
    void InformazionisuVantel1Click(TObject* Sender);
    void Evidenziaultimamossa1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void debug1Click(TObject* Sender);
    void Bigboard1Click(TObject* Sender);
    void Lineavittoria1Click(TObject* Sender);
    void Annulla1Click(TObject* Sender);
    void Ripeti1Click(TObject* Sender);
    void Suggerimento1Click(TObject* Sender);
    void Duegiocatori1Click(TObject* Sender);
    void Mostraanalisi1Click(TObject* Sender);
    void Computerperfetto1Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void Statistiche1Click(TObject* Sender);
    void Comesigioca1Click(TObject* Sender);

    explicit TForm1(TApplication* Owner);
    ~TForm1() override = default;

    void applyBoardSize(bool big);

    // BitBtn1 to BitBtn7, column 0 first.
    std::array<TBitBtn*, boardColumns> columnButtons() const;

    // The exact solver's thread, for Hint, the analysis and the perfect computer.
    SolverWorker& solverWorker() { return solverWorker_; }

private:
    void connectHandlers();
    void setLevel(std::int32_t depth);
    void setWhoBegins(bool computer);

    // Declared after the component pointers, so it is constructed last and destroyed first, while
    // the base form still exists.
    SolverWorker solverWorker_;
};

extern TForm1* Form1;

} // namespace Unit1
