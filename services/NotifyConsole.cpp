/*
 * Keeps scheduled notifications in a list and shows each one from a worker thread when its time
 * comes. SendNotification and CancelOffline edit the list under the mutex, and Run sleeps on the
 * condition variable until the earliest entry is due or something changes. The mutex also guards
 * the stop flag and the ids; the public offline record and update flag are set outside it and are
 * not touched by the worker. Init must come first, since without a notifier SendNotification only
 * logs.
 */
#include "services/NotifyConsole.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

bool KnownChannel(const std::string& id) {
    return std::any_of(DesktopNotificationConsole::kChannels.begin(), DesktopNotificationConsole::kChannels.end(),
                       [&](const NotifyChannel& c) { return id == c.id; });
}

// Whole days are dropped: 90061 seconds are 1501 minutes, which gives "01:01".
std::string HoursAndMinutes(const engine::DateTime& time) {
    const long long minutes = static_cast<long long>(time.Seconds()) / 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes / 60 % 24, minutes % 60);
    return text;
}

}  // namespace

DesktopNotificationConsole::~DesktopNotificationConsole() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing stop_ and starting to
        // wait.
        stop_ = true;
        if (!pending_.empty())
            engine::Log::Info("notifications: " + std::to_string(pending_.size()) +
                              " not yet due are dropped as the game ends");
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void DesktopNotificationConsole::Init(std::unique_ptr<engine::notify::Notifier> notifier) {
    if (isInit)
        return;
    isInit = true;
    notifier_ = std::move(notifier);
    for (const NotifyChannel& c : kChannels)
        engine::Log::Debug(std::string("notification channel ") + c.id + " (" + c.description + ")");
    // Started last, because Run uses notifier_ without a check.
    if (notifier_)
        worker_ = std::thread([this] { Run(); });
}

void DesktopNotificationConsole::SendNotification(const LocalNotification& n) {
    const std::string channel = n.channel.empty() ? OfflineChannelId : n.channel;
    if (!KnownChannel(channel)) {
        engine::Log::Warning("notification on the unknown channel '" + channel + "' is not sent: " + n.title);
        return;
    }
    // The local fire time becomes a delay and then a steady-clock deadline, so a later change of
    // the system clock does not move it.
    const double delay = std::max(0.0, n.fireTime.SecondsSince(engine::Time().LocalNow()));
    if (!notifier_) {
        engine::Log::Info("notification at " + n.fireTime.ToText() + " on " + channel + ": " + n.title + " / " +
                          n.body);
        return;
    }
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        if (channel == OfflineChannelId) {
            // Removing the old entry and adding the new one under one lock keeps at most one
            // offline entry pending. Ids start at 1, so an offlineId_ of 0 matches nothing.
            std::erase_if(pending_, [&](const Entry& e) { return e.id == offlineId_; });
            offlineId_ = id;
        }
        const auto due = Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(delay));
        pending_.push_back({id, due, {channel, n.title, n.body, n.largeIcon}});
    }
    if (channel == OfflineChannelId) {
        OfflineNotification = n;
        OfflineNotification->channel = channel;
    }
    updatePendingNotifications = true;
    // The new entry may be due before the one the worker sleeps for, so it has to choose again.
    wake_.notify_all();
    engine::Log::Debug("notification " + std::to_string(id) + " scheduled for " + HoursAndMinutes(n.fireTime));
}

void DesktopNotificationConsole::CancelOffline() {
    if (!OfflineNotification)
        return;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        // This is 0 when the worker has already taken the entry to show it.
        dropped = std::erase_if(pending_, [&](const Entry& e) { return e.id == offlineId_; });
        offlineId_ = 0;
    }
    OfflineNotification.reset();
    updatePendingNotifications = true;
    if (dropped > 0)
        engine::Log::Debug("the offline notification is cancelled: the player is back");
}

std::size_t DesktopNotificationConsole::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void DesktopNotificationConsole::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Entry& a, const Entry& b) { return a.due < b.due; });
        // A copy: the list may grow (and move) while the lock is released.
        const Steady::time_point due = next->due;
        // A wake-up may mean a new, cancelled or stopping state, so the loop starts over instead
        // of trusting the earlier choice.
        if (due > Steady::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        const Entry entry = *next;
        pending_.erase(next);
        // Show runs without the lock, so a slow notifier does not block senders. The entry has
        // left the list by then, so it is shown once and can no longer be cancelled.
        lock.unlock();
        std::string error;
        if (!notifier_->Show(entry.message, &error))
            engine::Log::Warning("notification " + std::to_string(entry.id) + " could not be shown: " + error);
        lock.lock();
    }
}
