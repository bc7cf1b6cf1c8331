#pragma once

#include <QLatin1StringView>
#include <QString>

// Where the high score file lives: the value of TEMP, one separator, the
// file name; composed anew at every use. Outside Windows an unset or empty
// TEMP means the user's own state directory ($XDG_STATE_HOME/spektrolino,
// else ~/.local/state/spektrolino), which survives a reboot and is shared
// with no other user.
class HighScoreLocation
{
public:
    // The name both the winner screen and the setup screen pass.
    static constexpr QLatin1StringView FileName{"Spektrolino.hsc"};

    explicit HighScoreLocation(const QString &fileName);

    QString path() const { return m_path; }
    // The state directory the file lies in; empty when TEMP names the place.
    QString stateDirectory() const { return m_stateDirectory; }

    // Creates the state directory and its missing parents, each with mode
    // 0700, before the first write. Returns whether the file's directory can
    // be there: true when TEMP names it, nothing is made then.
    bool createStateDirectory() const;

private:
    QString m_path;
    QString m_stateDirectory;
};
