// The process-wide pointer through which the other windows reach the one main window.
#pragma once

class MainFrame;

extern MainFrame* g_mainFrame;
