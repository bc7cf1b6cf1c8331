/*
 * Serves byte ranges out of one buffer, refilled by memcpy from memory or by pread from a
 * descriptor. A range wholly inside the buffer costs no read; any other refills it from the offset
 * asked for. pread takes its own offset, so the descriptor's position is neither used nor moved.
 */
#include "platform/files/ByteWindow.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

ByteWindow::ByteWindow(const QByteArray &bytes, qint64 capacity)
    : m_memory(&bytes)
    , m_size(bytes.size())
    , m_capacity(capacity)
{
}

ByteWindow::ByteWindow(int fd, qint64 size, qint64 capacity)
    : m_fd(fd)
    , m_size(size)
    , m_capacity(capacity)
{
}

const uchar *ByteWindow::bytes(qint64 offset, qint64 length)
{
    // Subtracting keeps a huge offset from overflowing the sum. With 100 bytes and length 10,
    // offset 90 passes and 95 does not.
    if (offset < 0 || length < 0 || length > m_size || offset > m_size - length)
        return nullptr;
    const qint64 end = m_start + m_window.size();
    if (offset < m_start || offset + length > end) {
        // Before the first read m_start and end are both -1, so offset 0 counts as a jump and
        // fetches the small block.
        const bool readingOn = offset >= m_start && offset <= end;
        const qint64 ahead = readingOn ? m_capacity : qMin(firstRead, m_capacity);
        const qint64 wanted = qMin(qMax(length, ahead), m_size - offset);
        m_window.resize(qsizetype(wanted));
        const qint64 got = fetch(offset, m_window.data(), wanted);
        m_start = offset;
        m_window.truncate(qsizetype(qMax<qint64>(got, 0)));
        m_fetched += qMax<qint64>(got, 0);
        if (m_window.size() < length)
            return nullptr;
    }
    return reinterpret_cast<const uchar *>(m_window.constData()) + (offset - m_start);
}

// As many of the bytes as are there; fewer when the file ends early, -1 when
// reading fails.
qint64 ByteWindow::fetch(qint64 offset, char *into, qint64 length) const
{
    if (m_memory) {
        std::memcpy(into, m_memory->constData() + offset, size_t(length));
        return length;
    }
    qint64 filled = 0;
    while (filled < length) {
        const ssize_t got = ::pread(m_fd, into + filled, size_t(length - filled), off_t(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}
