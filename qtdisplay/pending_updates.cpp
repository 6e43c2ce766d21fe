#include "qtdisplay/pending_updates.hpp"

#include <QTimer>

#include <vector>

namespace qtdisplay {
namespace {

std::vector<Deferred*>& pending()
{
    static std::vector<Deferred*> displays;
    return displays;
}

} // namespace

Deferred::~Deferred()
{
    std::erase(pending(), this);
}

void Deferred::schedule()
{
    if (scheduled_) return; // once a line of a sweep's thousands
    scheduled_ = true;
    auto& displays = pending();
    if (displays.empty()) QTimer::singleShot(0, [] { flushPendingUpdates(); });
    displays.push_back(this);
}

void flushPendingUpdates()
{
    // Take the list first: a display scheduling again while it flushes
    // belongs to the next flush.
    const std::vector<Deferred*> displays = std::move(pending());
    pending().clear();
    for (Deferred* display : displays) display->scheduled_ = false;
    for (Deferred* display : displays) display->flush();
}

} // namespace qtdisplay
