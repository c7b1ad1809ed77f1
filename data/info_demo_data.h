// Demonstration values of the information and diagnosis lists.
#pragma once

// Loads them into the data image (part of the demonstration data set).
void DAT_LoadInfoDemoData();
