/*
 * Builds the set of callbacks handed to the advert library. Each one only posts a task to the
 * inbox; the log line is written and the signal raised when the inbox is drained.
 */
#include "monetisation/AdEventListener.h"

#include "engine/Log.h"

namespace letterfall {

AdListener AdEventListener::Proxy(MainThreadInbox& inbox) {
  MainThreadInbox* box = &inbox;
  auto post = [this, box](engine::Signal<void()> AdEventListener::*event, std::string log) {
    return [this, box, event, log = std::move(log)] {
      // The task holds a raw this, so the listener must still exist when the inbox drains.
      box->Post([this, event, log] {
        if (!log.empty()) engine::LogInfo(log);
        (this->*event).Raise();
      });
    };
  };
  AdListener listener;
  listener.onSuccess = post(&AdEventListener::OnSuccess, kind_ + " ad loaded");
  // Empty text means no log line, so a banner failure only raises its event.
  listener.onFailure =
      post(&AdEventListener::OnFailure, kind_ == "banner" ? "" : kind_ + " ad failed to load");
  listener.onClick = post(&AdEventListener::OnClick, "");
  listener.onDismiss = post(&AdEventListener::OnDismiss, "");
  listener.onFinishWithReward = post(&AdEventListener::OnFinishWithReward, "");
  listener.onShow = [this, box](const std::string& source, const std::string& id) {
    box->Post([this, args = AdLoadedEventArgs{source, id}] { OnShow.Raise(args); });
  };
  return listener;
}

}  // namespace letterfall
