/*
 * Keeps the text twice, as UTF-8 for what() and as QString.
 */
#include "platform/runtime/PlatformError.h"

PlatformError::PlatformError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
