#pragma once

namespace Module1 {

// Start-up: opens the start window and returns; the event loop does the rest.
void Main();

}  // namespace Module1
