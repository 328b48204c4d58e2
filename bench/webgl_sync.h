// Waits in the page until WebGL has done all the work given to it so far, by reading one pixel
// back: apart from the program's OpenGL header, whose calls are only the program's.
#pragma once

void WaitForWebGL();
