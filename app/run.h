#pragma once
// Builds the game for the command line and runs its frame loop: a window stepping at a fixed
// 60 Hz, or a headless run of a number of frames with an input script, screenshots and a state
// dump. The pieces the test harness shares are here too.
#include <functional>
#include <memory>
#include <string>

#include "app/input_script.h"
#include "app/options.h"
#include "engine/input.h"
#include "engine/platform.h"

class pinball_game;
namespace engine {
class runtime;
}

namespace app {

// The whole program after main(): parses the command line and runs; returns the exit status.
int main_entry(int argc, char** argv);
// Watches a run from outside (benchmarks): called once the game has started, before every
// frame, and after it (presented) with whether its picture was shown; returning true from
// after_frame ends the run.
struct run_observer {
    std::function<void(pinball_game&)> started, before_frame;
    std::function<bool(pinball_game&, bool shown)> after_frame;
};
// Runs with parsed options; messages go to standard error.
int run(const options& o, const run_observer* watch = nullptr);

// The room a run starts in: "Seleccion" when it exists, else "rm_Loading", else the first room
// loaded; "" when no room is loaded.
std::string first_room();
// Loads resources/rooms; false (with the reason in `error`) when a room file is broken.
bool load_rooms(std::string& error);

// Room coordinates to screen-layer coordinates of the current room (the inverse of how the
// engine maps pointer positions for rooms of another size than the layer).
void room_to_layer(const engine::runtime& rt, double x, double y, double& gx, double& gy);
// Feeds one scripted input event to the runtime (shots are the caller's business).
void feed_event(engine::runtime& rt, const script_event& e);
// A key as a script or test names it ("up", "enter", ...); key::none when unknown.
engine::key key_code(const std::string& name);

// One frame: platform events, the frame itself, sound. The caller presents the frame (after
// any screenshot of it). False when the window was closed.
bool step(engine::runtime& rt, engine::platform& p);

// Sends the run to a room through the loading room, once start-up has run; keeps asking until
// the room has been reached, since a room change the game asks for in the same frame wins.
class room_request {
public:
    explicit room_request(std::string room) : room_(std::move(room)) {}
    // Called after the start and after every frame.
    void update(pinball_game& g, bool first_call);
    bool done() const { return done_ || room_.empty(); }

private:
    std::string room_;
    bool done_ = false;
    int asked_ = 0;
    bool asked_last_ = false;
};

}  // namespace app
