#include "ui/main_frame_link.h"

MainFrame* g_mainFrame = nullptr;
