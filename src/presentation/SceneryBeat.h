#pragma once
// The scenery's slow drifts (clouds, birds) move on a shared 20 Hz beat,
// every third frame, instead of every frame. Each moves a pixel or two a
// beat, evenly paced, and as all of them change on the same frames, a
// window that draws only frames that differ draws a third as many while
// nothing else moves (on a software renderer each drawn frame is costly). Game time is untouched: a
// beat applies all the time that passed since the last one, so positions keep their exact course.
namespace letterfall {

class SceneryBeat {
 public:
  static constexpr double kRate = 20;

  // Adds the frame's `dt`. True when the world's time `now` has entered a
  // new beat; `*elapsed` is then the time to apply (all of it since the last beat).
  bool Advance(double now, double dt, double* elapsed);

 private:
  double pending_ = 0;
  long long beat_ = -1;
};

}  // namespace letterfall
