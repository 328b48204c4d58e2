// The web benchmark's peer: the program's frame written the way a three.js page would write it.
// 1000 textured quads of the program's sprite in one BufferGeometry, tinted by the program's
// palette with alpha from their life, blended additively (source alpha, one) without a depth
// test, under the program's perspective (45 degrees, 0.1 to 200); each animation frame moves
// every particle one step as the program's engine does and rebuilds the positions and colours.
import * as THREE from './three.module.js';

const ParticleCount = 1000;
const ViewDepth = -40;
const TimeScale = 0.0005;
const Pull = -0.8;
const Palette = [
  [1.0, 0.5, 0.5], [1.0, 0.75, 0.5], [1.0, 1.0, 0.5], [0.75, 1.0, 0.5],
  [0.5, 1.0, 0.5], [0.5, 1.0, 0.75], [0.5, 1.0, 1.0], [0.5, 0.75, 1.0],
  [0.5, 0.5, 1.0], [0.75, 0.5, 1.0], [1.0, 0.5, 1.0], [1.0, 0.5, 0.75],
];
// Corners of a quad in the program's strip order, as two triangles.
const Corners = [[1, 1], [0, 1], [1, 0], [0, 0]];
const CornerIndices = [0, 1, 2, 2, 1, 3];

const below = (n) => Math.floor(Math.random() * n);
const decay = () => below(100) * 0.001 + 0.003;

function burst(particle, row) {
  Object.assign(particle, {
    life: 1, decay: decay(), x: 0, y: 0, z: 0, colour: Palette[row],
    vx: (below(50) - 26) * 10, vy: (below(50) - 25) * 10, vz: (below(50) - 25) * 10,
  });
}

function respawn(particle) {
  Object.assign(particle, {
    life: 1, decay: decay(), x: 0, y: 0, z: 0, colour: Palette[0],
    vx: below(60) - 32, vy: below(60) - 30, vz: below(60) - 30,
  });
}

const particles = [];
for (let i = 0; i < ParticleCount; ++i) {
  particles.push({});
  burst(particles[i], Math.floor(i * Palette.length / ParticleCount));
}

const positions = new Float32Array(ParticleCount * 4 * 3);
const colours = new Float32Array(ParticleCount * 4 * 4);
const uvs = new Float32Array(ParticleCount * 4 * 2);
const indices = new Uint16Array(ParticleCount * 6);
for (let i = 0; i < ParticleCount; ++i) {
  Corners.forEach(([u, v], corner) => uvs.set([u, v], (i * 4 + corner) * 2));
  indices.set(CornerIndices.map((corner) => i * 4 + corner), i * 6);
}
const geometry = new THREE.BufferGeometry();
const positionAttribute = new THREE.BufferAttribute(positions, 3).setUsage(THREE.DynamicDrawUsage);
const colourAttribute = new THREE.BufferAttribute(colours, 4).setUsage(THREE.DynamicDrawUsage);
geometry.setAttribute('position', positionAttribute);
geometry.setAttribute('color', colourAttribute);
geometry.setAttribute('uv', new THREE.BufferAttribute(uvs, 2));
geometry.setIndex(new THREE.BufferAttribute(indices, 1));

// Draws every particle where it is, then moves it one step.
function step() {
  for (let i = 0; i < ParticleCount; ++i) {
    const particle = particles[i];
    const [red, green, blue] = particle.colour;
    for (let corner = 0; corner < 4; ++corner) {
      const vertex = i * 4 + corner;
      positions[vertex * 3] = particle.x + Corners[corner][0] - 0.5;
      positions[vertex * 3 + 1] = particle.y + Corners[corner][1] - 0.5;
      positions[vertex * 3 + 2] = particle.z + ViewDepth;
      colours[vertex * 4] = red;
      colours[vertex * 4 + 1] = green;
      colours[vertex * 4 + 2] = blue;
      colours[vertex * 4 + 3] = particle.life;
    }
    particle.x += particle.vx * TimeScale;
    particle.y += particle.vy * TimeScale;
    particle.z += particle.vz * TimeScale;
    particle.vy += Pull;
    particle.life -= particle.decay;
    if (particle.life < 0) respawn(particle);
  }
  positionAttribute.needsUpdate = true;
  colourAttribute.needsUpdate = true;
}

const canvas = document.getElementById('canvas');
const renderer = new THREE.WebGLRenderer({canvas, antialias: false, alpha: false});
renderer.setPixelRatio(window.devicePixelRatio);
renderer.setSize(640, 480, false);
renderer.setClearColor(0x000000, 1);
const camera = new THREE.PerspectiveCamera(45, 640 / 480, 0.1, 200);
const scene = new THREE.Scene();

new THREE.TextureLoader().load('particle.bmp', (texture) => {
  texture.colorSpace = THREE.NoColorSpace;
  const material = new THREE.MeshBasicMaterial({
    map: texture, vertexColors: true, transparent: true, blending: THREE.CustomBlending,
    blendSrc: THREE.SrcAlphaFactor, blendDst: THREE.OneFactor, depthTest: false, depthWrite: false,
  });
  const mesh = new THREE.Mesh(geometry, material);
  mesh.frustumCulled = false;
  scene.add(mesh);
  renderer.setAnimationLoop(() => {
    step();
    renderer.render(scene, camera);
  });
});
