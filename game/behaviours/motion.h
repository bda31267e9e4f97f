#pragma once
// Small behaviours that move their object with the player's finger or the
// device's sensors. They work in world units of 100 reference pixels (the
// canvas is 7.2 x 12.8 units, its centre at 0, 0), as their bounds are given.
//
// Drag2: the object follows a drag that lands on it.
// Gyro: shifts along its own x axis by the gyroscope's rotation rate about y,
//   rounded to one decimal (halves to even), every frame.
// Spaceship2 / Spaceship3: a body that drifts sideways with the tilt, its
//   speed the accelerometer's x reading times moveSpeed (10 / 15), kept
//   between x -2 and 2.
// Stayinside: keeps the object inside x -2..2, y -1.6..4.
#include "engine/controller.h"

namespace game {

constexpr float kPixelsPerUnit = 100;

// Round half to even at one decimal, in double precision.
double roundToTenths(double value);

class Drag2 : public engine::ControllerBase<Drag2> {
public:
  static constexpr const char* kClass = "Drag2";
  const char* className() const override { return kClass; }
  void press(engine::Vec2 screenPoint) override;
  void drag(engine::Vec2 screenPoint) override;
  void release(engine::Vec2 screenPoint) override;

  bool held = false; // pressed on, and not released yet
};

class Gyro : public engine::ControllerBase<Gyro> {
public:
  static constexpr const char* kClass = "Gyro";
  static engine::Registry::Factory factory();
  const char* className() const override { return kClass; }
  void frame() override;

  float shiftModofier = 1;
};

// A 2D physics body of its own: the velocity set at each fixed step moves
// the object by velocity x step.
class Spaceship : public engine::Controller {
public:
  void frame() override;
  void fixedStep() override;

  float dirX = 0;
  float moveSpeed = 0;
  engine::Vec2 velocity; // units per second
};

class Spaceship2 : public Spaceship {
public:
  static constexpr const char* kClass = "Spaceship2";
  Spaceship2() { moveSpeed = 10; }
  const char* className() const override { return kClass; }
  std::unique_ptr<engine::Controller> clone() const override { return std::make_unique<Spaceship2>(*this); }
};

class Spaceship3 : public Spaceship {
public:
  static constexpr const char* kClass = "Spaceship3";
  Spaceship3() { moveSpeed = 15; }
  const char* className() const override { return kClass; }
  std::unique_ptr<engine::Controller> clone() const override { return std::make_unique<Spaceship3>(*this); }
};

class Stayinside : public engine::ControllerBase<Stayinside> {
public:
  static constexpr const char* kClass = "Stayinside";
  const char* className() const override { return kClass; }
  void frame() override;
};

} // namespace game
