#include "platform/files/RichTextBuilder.h"

#include "platform/files/FittingImageHandler.h"
#include "platform/files/RtfTableBuilder.h"

#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCell>
#include <QUrl>

#include <algorithm>

namespace {

constexpr qsizetype maximumUnbrokenLength = 256; // characters between two line break opportunities
constexpr qsizetype longParagraph = 4096;        // characters beyond it count twice
constexpr qint64 brokenWordWork = 128;           // each zero-width space put into a long word
constexpr char16_t zeroWidthSpace = 0x200B;
constexpr double cellPadding = 2; // pixels

// A line break opportunity that Qt's layout is sure to see as one: a forced
// break, or one after white space or a zero-width space. The layout tailors
// the Unicode rules (Hangul breaks only at spaces), so other opportunities
// are not counted: such text at worst gets a few more.
bool isSureBreak(const QTextBoundaryFinder &lines, const QString &text)
{
    const qsizetype position = lines.position();
    if (position <= 0 || position >= text.size()
        || lines.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak))
        return true;
    const QChar before = text.at(position - 1);
    return before.isSpace() || before == QChar(zeroWidthSpace);
}

// Where text runs on for more than maximumUnbrokenLength characters without
// a sure line break opportunity: one position every maximumUnbrokenLength
// characters, moved on to the next grapheme boundary.
std::vector<qsizetype> longWordBreaks(const QString &text)
{
    std::vector<qsizetype> positions;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype opportunity = 0;
    while (opportunity < text.size()) {
        qsizetype next = lines.toNextBoundary();
        while (next >= 0 && !isSureBreak(lines, text))
            next = lines.toNextBoundary();
        const qsizetype end = next < 0 ? text.size() : next;
        for (qsizetype position = opportunity + maximumUnbrokenLength; position < end;
             position += maximumUnbrokenLength) {
            graphemes.setPosition(position);
            if (!graphemes.isAtBoundary())
                position = graphemes.toNextBoundary();
            if (position < 0 || position >= end)
                break;
            positions.push_back(position);
        }
        opportunity = end;
    }
    return positions;
}

// Qt's line breaking scans a word to its end for every line the word fills,
// so laying out a word of n characters takes time growing with n squared. A
// zero-width space every maximumUnbrokenLength characters of a longer word
// keeps it linear; such a word is broken across lines anyway, now perhaps a
// little before a line's end. Each space takes the format of the run it
// falls into.
void breakLongWords(RichParagraph &paragraph)
{
    if (paragraph.text.size() <= maximumUnbrokenLength)
        return;
    const std::vector<qsizetype> positions = longWordBreaks(paragraph.text);
    if (positions.empty())
        return;
    QString text;
    text.reserve(paragraph.text.size() + qsizetype(positions.size()));
    auto position = positions.cbegin();
    qsizetype start = 0;
    for (RichParagraph::Run &run : paragraph.runs) {
        const qsizetype end = start + run.length;
        qsizetype copied = start;
        for (; position != positions.cend() && *position < end; ++position) {
            text.append(QStringView(paragraph.text).sliced(copied, *position - copied));
            text.append(QChar(zeroWidthSpace));
            copied = *position;
            ++run.length;
        }
        text.append(QStringView(paragraph.text).sliced(copied, end - copied));
        start = end;
    }
    paragraph.text = std::move(text);
}

QTextFrameFormat::BorderStyle borderStyle(const RichBorder &border)
{
    return border.width > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None;
}

QBrush borderBrush(const RichBorder &border)
{
    return QBrush(border.colour.isValid() ? border.colour : QColor(Qt::black));
}

QTextTableCellFormat cellFormat(const RichBorders &borders)
{
    QTextTableCellFormat format;
    format.setTopBorder(borders.top.width);
    format.setTopBorderStyle(borderStyle(borders.top));
    format.setTopBorderBrush(borderBrush(borders.top));
    format.setLeftBorder(borders.left.width);
    format.setLeftBorderStyle(borderStyle(borders.left));
    format.setLeftBorderBrush(borderBrush(borders.left));
    format.setBottomBorder(borders.bottom.width);
    format.setBottomBorderStyle(borderStyle(borders.bottom));
    format.setBottomBorderBrush(borderBrush(borders.bottom));
    format.setRightBorder(borders.right.width);
    format.setRightBorderStyle(borderStyle(borders.right));
    format.setRightBorderBrush(borderBrush(borders.right));
    return format;
}

qint64 cellWorkAt(int level)
{
    return RichTextBuilder::cellWork << std::clamp(level - 1, 0, 30);
}

bool hasBorder(const RichBorders &borders)
{
    return borders.top.width > 0 || borders.left.width > 0 || borders.bottom.width > 0 || borders.right.width > 0;
}

} // namespace

RichTextBuilder::RichTextBuilder(QTextDocument &document)
    : m_document(document)
    , m_undo(document.isUndoRedoEnabled())
{
    // Loading is not an edit: it cannot be undone.
    m_document.setUndoRedoEnabled(false);
    m_document.clear();
    FittingImageHandler::install(m_document);
    m_cursor = QTextCursor(&m_document);
    m_cursor.beginEditBlock();
    m_formats.append(QTextCharFormat());
}

RichTextBuilder::~RichTextBuilder()
{
    if (m_cursor.isNull())
        return;
    m_cursor.endEditBlock();
    m_document.setUndoRedoEnabled(m_undo);
}

bool RichTextBuilder::isShowable(char32_t c)
{
    if (c == '\t')
        return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return false;
    if (c == 0x2029 || c == 0xFFFC || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return false;
    return c <= 0x10FFFF;
}

void RichTextBuilder::setTabDistance(double pixels)
{
    QTextOption option = m_document.defaultTextOption();
    option.setTabStopDistance(pixels);
    m_document.setDefaultTextOption(option);
}

int RichTextBuilder::addFormat(const QTextCharFormat &format)
{
    m_formats.append(format);
    return int(m_formats.size() - 1);
}

void RichTextBuilder::append(QStringView text, int format)
{
    if (text.isEmpty())
        return;
    std::vector<RichParagraph::Run> &runs = m_paragraph.runs;
    if (!runs.empty() && runs.back().format == format) {
        runs.back().length += text.size();
    } else {
        // The paragraph's first run is counted with the paragraph.
        if (!runs.empty())
            m_work += runWork;
        runs.push_back({text.size(), format});
    }
    // Characters of a long paragraph cost the layout more each.
    const qsizetype before = m_paragraph.text.size();
    m_paragraph.text.append(text);
    m_work += characterWork * text.size();
    m_work += characterWork * std::max<qsizetype>(0, m_paragraph.text.size() - std::max(before, longParagraph));
    countScriptRuns(text);
}

// Letters of another script and letters of another writing direction begin
// a run of their own for Qt's shaping; marks, blanks and punctuation go with
// the run around them, and so do digits after left-to-right letters, which
// the layout gives their direction (after right-to-left ones or none they
// are a run of their own).
void RichTextBuilder::countScriptRuns(QStringView text)
{
    for (const char32_t c : text.toUcs4()) {
        const int script = int(QChar::script(c));
        if (script != QChar::Script_Common && script != QChar::Script_Inherited && script != m_script) {
            if (m_script >= 0)
                m_work += runWork;
            m_script = script;
        }
        int direction = -1;
        switch (QChar::direction(c)) {
        case QChar::DirL:
            direction = 0;
            m_afterLeftToRight = true;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            direction = 1;
            m_afterLeftToRight = false;
            break;
        case QChar::DirEN:
            direction = m_afterLeftToRight ? 0 : 2;
            break;
        case QChar::DirAN:
            direction = 2;
            break;
        default:
            break;
        }
        if (direction >= 0 && direction != m_direction) {
            if (m_direction >= 0)
                m_work += runWork;
            m_direction = direction;
        }
    }
}

void RichTextBuilder::appendPicture(QByteArray data, const QByteArray &kind, QSizeF shownSize)
{
    const QString name = QStringLiteral("rtfpicture:%1.%2").arg(m_pictures++).arg(QString::fromLatin1(kind));
    m_pictureData += data.size();
    m_document.addResource(QTextDocument::ImageResource, QUrl(name), data);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(shownSize.width());
    format.setHeight(shownSize.height());
    append(QString(QChar::ObjectReplacementCharacter), addFormat(format));
}

void RichTextBuilder::truncateParagraph(qsizetype length)
{
    RichParagraph &paragraph = m_paragraph;
    if (length >= paragraph.text.size())
        return;
    paragraph.text.truncate(length);
    qsizetype end = 0;
    std::size_t kept = 0;
    while (kept < paragraph.runs.size() && end + paragraph.runs[kept].length <= length)
        end += paragraph.runs[kept++].length;
    if (kept < paragraph.runs.size() && end < length)
        paragraph.runs[kept++].length = length - end;
    paragraph.runs.resize(kept);
}

RichParagraph RichTextBuilder::setParagraphAside()
{
    RichParagraph paragraph = std::move(m_paragraph);
    m_paragraph = RichParagraph();
    m_script = -1;
    m_direction = -1;
    return paragraph;
}

void RichTextBuilder::resumeParagraph(RichParagraph paragraph)
{
    m_paragraph = std::move(paragraph);
    m_script = -1;
    m_direction = -1;
}

RichParagraph RichTextBuilder::takeParagraph(const QTextBlockFormat &format, int markFormat)
{
    RichParagraph paragraph = std::move(m_paragraph);
    m_paragraph = RichParagraph();
    paragraph.format = format;
    paragraph.markFormat = markFormat;
    const qsizetype length = paragraph.text.size();
    breakLongWords(paragraph);
    // A long word, broken by zero-width spaces, costs more than words.
    m_work += (paragraph.text.size() - length) * brokenWordWork;
    m_work += paragraphWork;
    m_script = -1;
    m_direction = -1;
    m_afterLeftToRight = false;
    return paragraph;
}

void RichTextBuilder::countCell(int level)
{
    m_work += cellWorkAt(level);
}

bool RichTextBuilder::isFull() const
{
    return m_work >= maximumWork;
}

void RichTextBuilder::insert(const RichParagraph &paragraph)
{
    write(m_cursor, m_blockUsed, paragraph);
}

void RichTextBuilder::insert(const RichTable &table)
{
    write(m_cursor, m_blockUsed, table, 1);
}

void RichTextBuilder::finish()
{
    if (m_cursor.isNull())
        return;
    if (isFull() || m_cut) {
        RichParagraph note;
        //: The last paragraph of the instructions where their file holds more than the box can show
        note.text = tr("[…] Der Rest der Datei ist zu lang, um ihn hier zu zeigen.");
        QTextCharFormat italic;
        italic.setFontItalic(true);
        note.runs.push_back({note.text.size(), addFormat(italic)});
        write(m_cursor, m_blockUsed, note);
    }
    m_cursor.endEditBlock();
    m_cursor = QTextCursor();
    m_document.setUndoRedoEnabled(m_undo);
    m_document.setModified(false);
}

// The paragraph takes the cursor's block, or one of its own after a block
// that holds one already.
void RichTextBuilder::write(QTextCursor &cursor, bool &blockUsed, const RichParagraph &paragraph)
{
    const QTextCharFormat &mark = m_formats.at(paragraph.markFormat);
    if (blockUsed) {
        cursor.insertBlock(paragraph.format, mark);
    } else {
        // Merged: in a table cell's first block it holds the cell's own format.
        cursor.setBlockFormat(paragraph.format);
        cursor.mergeBlockCharFormat(mark);
    }
    blockUsed = true;
    qsizetype start = 0;
    for (const RichParagraph::Run &run : paragraph.runs) {
        cursor.insertText(paragraph.text.sliced(start, run.length), m_formats.at(run.format));
        start += run.length;
    }
}

// Its columns as wide as the file defines them, in shares of the box's
// width, so that the table fits and each cell wraps its text.
void RichTextBuilder::write(QTextCursor &cursor, bool &blockUsed, const RichTable &table, int level)
{
    const TableGrid grid = tableGrid(table);
    const qint64 columns = qint64(grid.widths.size());
    // The cells read were counted as they came; the grid's empty ones are
    // laid out too.
    qint64 rows = 0;
    for (const RichRow &row : table.rows) {
        const qint64 empty = columns - qint64(row.cells.size());
        if (empty > 0 && m_work + empty * cellWorkAt(level) > maximumWork) {
            m_cut = true;
            break;
        }
        m_work += empty * cellWorkAt(level);
        ++rows;
    }
    if (rows == 0)
        return;

    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (const double width : grid.widths)
        widths.append(QTextLength(QTextLength::PercentageLength, width));
    format.setColumnWidthConstraints(widths);
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(cellPadding);
    QTextTable *const qtTable = cursor.insertTable(int(rows), int(columns), format);
    // The cells are merged and found first, then filled from the last to the
    // first, so that the positions found stay in place.
    std::vector<std::pair<int, const RichCell *>> cells;
    for (qint64 row = 0; row < rows; ++row) {
        for (const TableGrid::Span &span : grid.cells[std::size_t(row)]) {
            if (span.count > 1)
                qtTable->mergeCells(int(row), span.column, 1, span.count);
        }
    }
    for (qint64 row = 0; row < rows; ++row) {
        const std::vector<TableGrid::Span> &spans = grid.cells[std::size_t(row)];
        for (std::size_t i = 0; i < spans.size(); ++i)
            cells.emplace_back(qtTable->cellAt(int(row), spans[i].column).firstPosition(),
                               &table.rows[std::size_t(row)].cells[i]);
    }
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell) {
        QTextCursor inCell(&m_document);
        inCell.setPosition(cell->first);
        if (hasBorder(cell->second->borders))
            qtTable->cellAt(cell->first).setFormat(cellFormat(cell->second->borders));
        writeItems(inCell, cell->second->items, level + 1);
    }
    cursor = qtTable->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    blockUsed = false;
}

void RichTextBuilder::writeItems(QTextCursor &cursor, const std::vector<RichItem> &items, int level)
{
    bool blockUsed = false;
    for (const RichItem &item : items) {
        if (const auto *paragraph = std::get_if<RichParagraph>(&item))
            write(cursor, blockUsed, *paragraph);
        else if (const auto *table = std::get_if<std::unique_ptr<RichTable>>(&item))
            write(cursor, blockUsed, **table, level);
    }
}
