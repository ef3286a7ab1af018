#pragma once

namespace wuxin {

class Clock;
class Global;
class LogGame;
class Random;
class RecordStore;
class SignalBus;

// The services every world event works with. All of them belong to the Game; the context
// only lends them out, so it is cheap to copy and never owns anything.
struct WorldContext {
  RecordStore& records;
  SignalBus& bus;
  LogGame& log;
  Random& random;
  Global& global;
  Clock& clock;
};

}  // namespace wuxin
