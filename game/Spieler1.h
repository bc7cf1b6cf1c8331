#pragma once

#include <QCoreApplication>
#include <cstdint>

class QGroupBox;
class QLabel;
class QProgressBar;
class QWidget;

// One player of the current game: score, level, hits per level and errors,
// with the panel on the game screen that shows them.
class TSpieler
{
    Q_DECLARE_TR_FUNCTIONS(TSpieler)
public:
    TSpieler(int index, QWidget *spielfenster);
    ~TSpieler();
    TSpieler(const TSpieler &) = delete;
    TSpieler &operator=(const TSpieler &) = delete;

    QProgressBar **LevelBalken = nullptr; // 10 bars
    QProgressBar *FehlerBalken = nullptr;
    QGroupBox *Rahmen = nullptr;
    QGroupBox *Titelrahmen = nullptr;
    QLabel *Titel = nullptr;
    QLabel *FehlerText = nullptr;
    QLabel **LevelText = nullptr; // 10 labels
    QLabel *PunkteText = nullptr;
    QLabel *PunkteWert = nullptr;
    std::int32_t Punkte = 0;
    std::int32_t Level = 1;
    std::int32_t Treffer[10] = {};
    std::int32_t Fehler = 0;

    void Anzeigen();
    void Hervorheben();
};

// AnzahlSpieler entries while a game runs, index AktiverSpieler - 1.
extern TSpieler **Spielerliste;
