#pragma once

// The one blocking wait of the game. While it lasts, timers and painting go
// on (animations keep playing), user input waits in the queue and reaches
// whatever is on show afterwards, and timer notifications are held back
// (HandlerGuard::Hold) until after the handler that paused.
class Pause
{
public:
    static void wait(int milliseconds);

    // Tests: every wait lasts this long instead while the object lives.
    class Shorten
    {
    public:
        explicit Shorten(int milliseconds);
        ~Shorten();
        Shorten(const Shorten &) = delete;
        Shorten &operator=(const Shorten &) = delete;

    private:
        int m_previous;
    };
};
