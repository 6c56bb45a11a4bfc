/*
 * Builders are stored by name, and starting an animation runs its builder to get a fresh sequence,
 * which the track's entry then holds. An entry leaves the map when its one-shot completes, when
 * the track is cleared or when the player is destroyed.
 */
#include "frame/TrackAnimationPlayer.h"

#include "engine/core/GameObject.h"

void TrackAnimationPlayer::AddAnimation(const std::string& name, Builder builder) {
    animations_[name] = std::move(builder);
}

bool TrackAnimationPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return false;
    // The old animation ends before the builder runs, so a builder that returns null leaves the
    // track empty.
    ClearTrack(track);
    std::shared_ptr<engine::Sequence> tween = found->second(*gameObject());
    if (!tween) return false;
    tween->SetTarget(gameObject());
    if (loop) {
        tween->SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        engine::Ref<TrackAnimationPlayer> self(this);
        tween->OnComplete([self, track, name] {
            TrackAnimationPlayer* player = self.get();
            if (!player) return;
            // Erased before the event, so a listener can start the next animation on this track
            // without losing it.
            player->tracks_.erase(track);
            player->Complete.Invoke(track, name);
        });
    }
    tracks_[track] = Entry{name, std::move(tween)};
    return true;
}

std::string TrackAnimationPlayer::Current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? std::string() : found->second.name;
}

void TrackAnimationPlayer::ClearTrack(int track) {
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) return;
    std::shared_ptr<engine::Sequence> tween = std::move(found->second.tween);
    tracks_.erase(found);
    if (tween && tween->IsActive()) tween->Kill();
}

void TrackAnimationPlayer::OnDestroy() {
    while (!tracks_.empty()) ClearTrack(tracks_.begin()->first);
}
