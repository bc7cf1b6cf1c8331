#include "platform/runtime/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

// Liberation Sans has Arial's metrics, close to the narrow Windows sans serif
// the layouts were measured with; DejaVu Sans runs wider and cuts captions.
void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
