// One particle of the cloud: a plain record, with fields in this fixed order.
#pragma once

struct Particle {
  bool enabled;    // drawn and simulated only while true
  float lifetime;  // 1.0 at birth, counts down; also the alpha of the particle's colour
  float decay;     // taken from lifetime on every pass
  float colorR, colorG, colorB;
  float posX, posY, posZ;     // world units
  float velX, velY, velZ;     // multiplied by timeScale before being added to the position
  float pullX, pullY, pullZ;  // added to the velocity on every pass (gravity)
};
