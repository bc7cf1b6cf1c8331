#include "highscore/HighScore1.h"

#include "game/MediaFiles.h"
#include "highscore/HighScoreFile.h"
#include "highscore/HighScoreLocation.h"
#include "platform/controls/BevelPanel.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/PackedColour.h"
#include "platform/controls/StringGrid.h"
#include "platform/controls/TitleStrip.h"
#include "platform/runtime/ErrorDisplay.h"
#include "platform/runtime/HandlerGuard.h"
#include "screens/ScreenLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

THighScore *HighScore = nullptr;

namespace {
constexpr int FirstRow = 0;
constexpr int ScoreColumn = 0;
constexpr int NameColumn = 1;
constexpr int HiddenColumn = 2;

// A black caption over the title picture, widened to show it whole.
QLabel *titleLabel(QWidget *parent, QRect geometry, const QString &caption, const QString &family, int pixelHeight,
                   bool bold = false)
{
    QLabel *label = makeLabel(parent, geometry, caption, Qt::AlignLeft, true);
    setFontOf(label, family, pixelHeight, bold);
    setTextColour(label, clBlack);
    widenToFitCaption(label);
    return label;
}
} // namespace

THighScore::THighScore(QWidget *parent)
    : FormWindow(QSize(810, 601), QStringLiteral("HighScore"), QStringLiteral("#"), parent)
{
    Image1 = makeImage(this, {0, 0, 802, 300}, QString::fromLatin1(MediaFiles::highScoreTitlePicture));
    Image2 = makeFooter(this);
    Label1 = titleLabel(this, {33, 242, 106, 61}, tr("High"), QStringLiteral("Arial"), 43);
    Label2 = titleLabel(this, {125, 242, 135, 61}, tr("Score"), QStringLiteral("Arial"), 43, true);
    Label3 = titleLabel(this, {276, 258, 217, 30}, tr("Wer ist der Beste ?"), QStringLiteral("MS Sans Serif"), 24);

    Panel1 = makePanel(this, {0, 300, 816, 255});
    // Created in tab order: Ok, Loeschen, the heading, the list. Enter
    // presses "Ok"; it clears the list only while "Löschen" has the focus.
    Ok = makeButton(Panel1, {720, 200, 75, 25}, tr("Ok"), true);
    Loeschen = makeButton(Panel1, {720, 160, 75, 25}, tr("Löschen"));
    Loeschen->setAutoDefault(true);

    //: The heading of the list's two columns: each word stands above its
    //: column, the names 100 pixels right of the points, in this strip's font
    const QString columns = tr(" Punkte                     Name");
    const TitleStrip heading = makeTitleStrip(Panel1, {27, 14, 398, 25}, {2, 7, 394, 16}, columns, true);
    GroupBox2 = heading.box;
    StaticText1 = heading.text;

    GroupBox1 = makeGroupBox(Panel1, {27, 30, 398, 216});
    Liste = new StringGrid(GroupBox1);
    Liste->setGeometry(8, 16, 380, 193);
    Liste->setFrameShape(QFrame::NoFrame);
    setFontOf(Liste, QStringLiteral("Arial"), 13, true);
    Liste->setColCount(3);
    Liste->setDefaultColWidth(145);

    setTabOrder(Ok, Loeschen);
    setTabOrder(Loeschen, Liste);
    Ok->setFocus();

    connect(Ok, &QPushButton::clicked, this, guarded([this] { OkClick(Ok); }));
    connect(Loeschen, &QPushButton::clicked, this, guarded([this] { LoeschenClick(Loeschen); }));
}

void THighScore::Eintragen(const QString &fileName, const QString &playerName, std::int32_t score)
{
    const HighScoreLocation location(fileName);
    bool written = false;
    try {
        written = location.createStateDirectory()
                  && HighScoreFile::append(location.path(), HighScoreRecord::format(score, playerName));
    } catch (const std::exception &) {
        // Reported below, as every other failure is.
    }
    // No win is lost without a word, whatever kept it from the file.
    if (!written)
        ErrorDisplay::showHighscoreError();
}

void THighScore::Oeffnen(const QString &fileName)
{
    Dateiname = HighScoreLocation(fileName).path();
    Laden();
    showModeless();
}

void THighScore::Laden()
{
    HighScoreFile::ReadResult result;
    try {
        result = HighScoreFile::read(Dateiname);
    } catch (const std::exception &) {
        result.brokenOff = true;
    }
    if (result.brokenOff)
        ErrorDisplay::showHighscoreError();
    showEntries(result.entries);
}

void THighScore::showEntries(const QList<EINTRAG> &entries)
{
    const int n = int(entries.size());
    for (int r = 0; r < n; ++r) {
        Liste->setCell(ScoreColumn, r, QString::number(entries[r].Punkte));
        Liste->setCell(NameColumn, r, entries[r].Name);
        Liste->setCell(HiddenColumn, r, QStringLiteral(" "));
    }
    Liste->setColCount(3);
    if (n == 0)
        showEmptyList();
    else
        Liste->setRowCount(n);
    Liste->setColWidth(ScoreColumn, 100);
    Liste->setColWidth(NameColumn, 150);
    Liste->setColWidth(HiddenColumn, 0);
    // The hidden column holds the current cell, so no visible cell is highlighted.
    Liste->setCol(HiddenColumn);
}

void THighScore::showEmptyList()
{
    for (int column = ScoreColumn; column <= HiddenColumn; ++column)
        Liste->setCell(column, FirstRow, QStringLiteral(" "));
    Liste->setRowCount(1);
}

void THighScore::OkClick(QObject *)
{
    close();
}

void THighScore::LoeschenClick(QObject *)
{
    HighScoreFile::remove(Dateiname);
    showEmptyList();
    Liste->setCol(HiddenColumn);
}
