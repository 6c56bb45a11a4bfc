#pragma once
// The templates of the level-flow popups: the level start, the goal message, the quit popup, the
// lite tutorial cards and the combination popups' shared background.
namespace content {

void RegisterGameFlowPopups();

}  // namespace content
