// The busy animation of the dialogs that wait for controller data: 17
// frames in a 36 x 36 box around (119, 79), one every 300 ms (timer A).
#pragma once

void Busy_Start();
void Busy_Step();
void Busy_Stop();
