#pragma once

// The collecting half of what is drawn when (README, Layout): display
// operations collect their work and a flush hands it to the widgets in one go.
// The command guard flushes when a command ends; a queued flush covers work
// done outside a command, before the next repaint.

namespace qtdisplay {

class Deferred {
public:
    Deferred() = default;
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
    virtual ~Deferred();

    virtual void flush() = 0;

protected:
    // Marks this display as holding work for the next flush.
    void schedule();

private:
    friend void flushPendingUpdates();
    bool scheduled_ = false; // in the pending list
};

// Hands all collected work to the widgets.
void flushPendingUpdates();

} // namespace qtdisplay
