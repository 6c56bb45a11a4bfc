#pragma once
// The "Demo" scene: a camera over a few pieces (one of them moving), and a canvas with a
// title, a button with a label and a scrolling list of 20 rows.
namespace content {

void RegisterDemoScene();

}  // namespace content
