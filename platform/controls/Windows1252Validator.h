#pragma once

#include <QValidator>

// Keeps an edit field to text the program's files can hold as it stands:
// printable characters of Windows-1252. Anything else is dropped as it is
// typed or pasted, and the rest of the input stays.
class Windows1252Validator : public QValidator
{
    Q_OBJECT
public:
    explicit Windows1252Validator(QObject *parent = nullptr);

    // Drops what is not held and accepts the rest.
    State validate(QString &input, int &pos) const override;
};
