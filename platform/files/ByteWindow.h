#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads any part of a file, or of bytes in memory, through a window that
// holds only the part looked at: a reader can walk a large file and skip what
// it does not need without holding or reading the whole. After a jump the
// window reads a small block; reading on past its end, it reads ahead up to
// its capacity. It holds more only for a larger request.
class ByteWindow
{
public:
    // Over bytes in memory, which must outlive the window.
    ByteWindow(const QByteArray &bytes, qint64 capacity);
    // Over an open file of size bytes; the window does not close it.
    ByteWindow(int fd, qint64 size, qint64 capacity);
    ByteWindow(const ByteWindow &) = delete;
    ByteWindow &operator=(const ByteWindow &) = delete;

    qint64 size() const { return m_size; }

    // The length bytes from offset, valid until the next call; nullptr when
    // they are not all there: beyond the size, or the file was cut short or
    // could not be read.
    const uchar *bytes(qint64 offset, qint64 length);

    // How many bytes the window has fetched so far.
    qint64 bytesFetched() const { return m_fetched; }

private:
    qint64 fetch(qint64 offset, char *into, qint64 length) const;

    // What is read after a jump: a few headers' worth.
    static constexpr qint64 firstRead = 4096;

    const QByteArray *m_memory = nullptr;
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_capacity = 0;
    QByteArray m_window;
    qint64 m_start = -1; // the offset of the window's first byte; none yet
    qint64 m_fetched = 0;
};
