#pragma once
// The templates of the daily prize wheel and of the season wheels.
namespace content {

void RegisterSpinWheelPopups();

}  // namespace content
