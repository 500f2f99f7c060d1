#pragma once
// A run's earnings between the run's end and their booking on the finish screen are kept in the
// saved progress, so a game closed or killed on the result or finish screen loses none of them:
// the next start books them (without the finish screen's multiply offer).

namespace drelmoor {

class Entity;
struct Gold;

namespace RunEarnings {

// At the run's end: saves what the collected labels on global entity `g` will pay.
void Keep(const Entity& g);
// The finish screen books the earnings itself: they are no longer kept.
void Forget();
// At start-up: books earnings kept by a run that ended without its finish screen being
// confirmed into `gold`, with a line in the log. True when it booked something.
bool BookKept(Gold& gold);

}  // namespace RunEarnings
}  // namespace drelmoor
