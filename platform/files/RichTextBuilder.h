#pragma once

#include "platform/files/RichTextContent.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

// Builds a text document from the paragraphs and tables a reader collects,
// in time linear in their runs: a paragraph goes in whole, run by run, each
// run with one of a list of formats that the reader makes once and reuses.
//
// Laying a document out costs time for every character, and more for every
// run of its own format or of its own script or writing direction (Qt shapes
// each such run apart), every paragraph and most for every table cell (Qt
// lays out a table whole). A document shows what fits within a budget of
// that work, and of pictures; where a file holds more, the rest is cut off
// and a last paragraph says so. A word longer than 256 characters gets
// zero-width spaces, since laying it out would take time growing with the
// square of its length.
class RichTextBuilder
{
    Q_DECLARE_TR_FUNCTIONS(RichTextBuilder)

public:
    // The work of laying out a character, a run, a paragraph (with its first
    // run) and a table cell (twice that in a nested table for each level, as
    // Qt lays it out again for every pass over the table around it), and
    // what a document may cost: 1.5 Mi characters (1 MiB of plain text in
    // lines of 60 characters and more), or 16 Ki runs, or 64 Ki paragraphs,
    // or 2 Ki table cells, or a mixture. A character beyond the first 4096 of
    // a paragraph counts twice, and a long word's zero-width spaces 128 each
    // (half a character more for each of its characters): Qt takes longer
    // for each character of a long paragraph, and longer still of a long word.
    static constexpr qint64 characterWork = 1;
    static constexpr qint64 runWork = 96;
    static constexpr qint64 paragraphWork = 24;
    static constexpr qint64 cellWork = 768;
    static constexpr qint64 maximumWork = qint64(3) << 19;
    static constexpr int maximumPictures = 256;
    // The work of decoding all pictures (RtfPicture::decodingWork).
    static constexpr qint64 maximumPictureWork = qint64(96) * 1000 * 1000;
    // The data of all pictures kept until they are drawn.
    static constexpr qint64 maximumPictureData = qint64(256) * 1024 * 1024;

    // Writes into the document, whose content it replaces; nothing is laid
    // out before the builder is done.
    explicit RichTextBuilder(QTextDocument &document);
    ~RichTextBuilder();
    RichTextBuilder(const RichTextBuilder &) = delete;
    RichTextBuilder &operator=(const RichTextBuilder &) = delete;

    // Characters that would confuse the text document or mean nothing on screen.
    static bool isShowable(char32_t c);

    // Format 0 is the default; others are added.
    int addFormat(const QTextCharFormat &format);
    // The distance of the tab stops a paragraph does not set.
    void setTabDistance(double pixels);

    // The paragraph being read.
    void append(QStringView text, int format);
    // A picture's data, of a kind Qt reads ("png", "jpeg"), decoded when it
    // is first drawn (FittingImageHandler): laying the document out needs
    // only its size.
    void appendPicture(QByteArray data, const QByteArray &kind, QSizeF shownSize);
    const QString &paragraphText() const { return m_paragraph.text; }
    qsizetype paragraphLength() const { return m_paragraph.text.size(); }
    void truncateParagraph(qsizetype length);
    // Ends it: its long words broken, counted.
    RichParagraph takeParagraph(const QTextBlockFormat &format, int markFormat);
    // Puts it aside for a while (a footnote's text comes between), and takes
    // it up again.
    RichParagraph setParagraphAside();
    void resumeParagraph(RichParagraph paragraph);
    // A table cell read at a nesting level (1 the outermost), counted.
    void countCell(int level);

    qint64 pictureWorkLeft() const { return maximumPictureWork - m_pictureWork; }
    void countPictureWork(qint64 work) { m_pictureWork += work; }
    qint64 pictureDataLeft() const { return maximumPictureData - m_pictureData; }
    bool canShowPicture() const { return m_pictures < maximumPictures; }
    // Whether a budget is spent: what follows is cut off.
    bool isFull() const;
    // The reader stops early: the document says that it was cut off.
    void cutOff() { m_cut = true; }

    // Into the document, after what it holds.
    void insert(const RichParagraph &paragraph);
    void insert(const RichTable &table);
    // The last paragraph when something was cut off; the document is done.
    void finish();

private:
    void countScriptRuns(QStringView text);
    void write(QTextCursor &cursor, bool &blockUsed, const RichParagraph &paragraph);
    void write(QTextCursor &cursor, bool &blockUsed, const RichTable &table, int level);
    void writeItems(QTextCursor &cursor, const std::vector<RichItem> &items, int level);

    QTextDocument &m_document;
    QTextCursor m_cursor;
    bool m_blockUsed = false; // whether the cursor's block holds a paragraph
    bool m_undo = false;
    QList<QTextCharFormat> m_formats;
    RichParagraph m_paragraph;

    qint64 m_work = 0;
    int m_script = -1;               // of the paragraph's last letter
    int m_direction = -1;            // of its last letter or digit, as the layout resolves it
    bool m_afterLeftToRight = false; // the last strong letter was left-to-right
    int m_pictures = 0;
    qint64 m_pictureWork = 0;
    qint64 m_pictureData = 0;
    bool m_cut = false;
};
