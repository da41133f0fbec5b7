#include "mainwindow/placeholders_controllers.h"

#include "mainwindow/clientframe.h"

