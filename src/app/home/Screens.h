#pragma once

class ContentView;

/// A new content for a CVIEW; null for one that is not a full screen.
ContentView* createScreen(int view);

/// Queues the popup of a CVIEW that is shown as one; false for any other.
bool openAsPopup(int view);
