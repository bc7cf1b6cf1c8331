#pragma once

#include <QLocale>

// The program's language, as the program sets it once at start
// (QLocale::setDefault), while the object lives; the one before afterwards.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

private:
    QLocale m_previous; // the default when made
};
