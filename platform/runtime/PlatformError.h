#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the platform layer: its message is what the
// application's error display shows to the player.
class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
