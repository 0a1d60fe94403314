#pragma once

class DrawPic;

/// The canvas's author-name and share card command (12) and upload card command (13).
void runCardCommand(DrawPic* canvas, int code);
